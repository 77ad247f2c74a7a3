/*
 * Lets the player pick materials for the chosen base and carries the combination through to its
 * result. The selection lives in CombineMonsterModel, whose events the window follows, and each
 * change updates the preview, which in turn decides when the selection is full. OK leads through
 * the coin check and the confirmation to the request; the reply updates the monster and user
 * models before the result window opens. The choice made there restarts this window, returns to
 * the base selection or moves to evolution.
 */
#include "screens/monster/combine/combine_material_select_window.h"

#include "model/account/user_model.h"
#include "model/monster/combine_monster_model.h"
#include "model/monster/evolution_monster_model.h"
#include "model/monster/monster_model.h"
#include "screens/monster/combine/confirm_combine_window.h"
#include "screens/monster/combine/ui_combine_preview.h"
#include "screens/monster/confirm/text_dialog.h"
#include "screens/monster/list/monster_selection_list.h"
#include "screens/monster/menu/monster_scene_state.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

namespace {

constexpr TextDialog kNotEnoughCoinsDialog{.category = 2103, .title = 1, .message = 2, .button = 100};

// Can be null, so the exclusion test and the final OK check it before use.
MonsterModelInfoPtr Base() { return CombineMonsterModel::GetModel()->SelectedBaseMonster(); }

}  // namespace

FK_COMPONENT(CombineMaterialSelectWindow, MultiMonsterSelectWindow) {
  FK_FIELDS(m_combinePreviewUI);
  FK_HANDLERS(OnClickOkButton, OnClickReturnButton);
}

void CombineMaterialSelectWindow::Open() {
  UIBase::Open();
  InitializeLayoutUI();
}

void CombineMaterialSelectWindow::InitializeLayoutUI() {
  // Comes before the preview and the list are set up, so that both start from an empty selection.
  // It also drops the materials that stayed selected after a combination.
  CombineMonsterModel::GetModel()->SetSelectedMaterialMonsters({});
  m_combinePreviewUI->InitializeUI(Base());
  // Looks up the base on each call, so the list never offers the monster being combined as its own
  // material. With no base, nothing is excluded.
  m_list->IsExcluded = [](const MonsterModelInfo& monster) { return Base() && monster.Id == Base()->Id; };
  ReloadList();
}

void CombineMaterialSelectWindow::OnEnable() {
  const auto model = CombineMonsterModel::GetModel();
  FollowSelection(model->OnAddedMaterialMonster, model->OnRemovedMaterialMonster);
}

const MonsterModelInfoList& CombineMaterialSelectWindow::Selection() const {
  return CombineMonsterModel::GetModel()->SelectedMaterialMonsters();
}

void CombineMaterialSelectWindow::AddMonster(const MonsterModelInfoPtr& monster) {
  CombineMonsterModel::GetModel()->AddMaterialMonster(monster);
}

void CombineMaterialSelectWindow::RemoveMonster(const MonsterModelInfoPtr& monster, bool notify) {
  CombineMonsterModel::GetModel()->RemoveMaterialMonster(monster, notify);
}

// The limit is a level, not a count: once the preview reaches the maximum, more materials would
// add no level.
bool CombineMaterialSelectWindow::IsSelectionFull() const { return m_combinePreviewUI->IsPreviewLevelMax(); }

void CombineMaterialSelectWindow::OnSelectionChanged() { m_combinePreviewUI->UpdateCombinePreview(); }

bool CombineMaterialSelectWindow::CheckPossessionCoin() {
  // The exact price is enough: 500 coins pay for a price of 500, and 499 do not.
  return UserModel::GetModel()->Self()->Coin >= CombineMonsterModel::GetModel()->CalcCombinePrice();
}

void CombineMaterialSelectWindow::OnClickOkButton() {
  if (IsClosing()) return;
  if (!CheckPossessionCoin()) return kNotEnoughCoinsDialog.Open();
  const auto open = [this](ConfirmCombineWindow* window) {
    if (!window) return;
    window->WhenOk(Bind(this, &CombineMaterialSelectWindow::OnClickCombineOK));
    window->Open();
  };
  UIManager::CreateUI<ConfirmCombineWindow>(ResourceId::ConfirmCombineWindow, Bind(&m_subscriptions, open));
}

void CombineMaterialSelectWindow::OnClickReturnButton() { ReplaceWindow(*this, ResourceId::CombineBaseSelectWindow); }

void CombineMaterialSelectWindow::OnClickCombineOK() {
  // Checked again here, because the confirmation stood between the first tap and this one.
  if (!Base() || !CanSpendSelection()) return;
  // The ids are captured when the request is made, so the reply removes those materials even if
  // the selection has changed since.
  const auto combined = [this, materialIds = SelectedIds()](const ResponseCombineMonsterData& reply) {
    OnCombined(*reply.Combine->CombinedMonster, reply.Combine->Coin, materialIds);
  };
  CombineMonsterModel::GetModel()->RequestCombineReceive(Base()->Id, SelectedIds(), Bind(this, combined));
}

// The materials stay selected, so that the result can show the price that was paid.
void CombineMaterialSelectWindow::OnCombined(const ResponseMonsterData& combined, int coin,
                                             const std::vector<int>& materialIds) {
  // Copied before the update below, so that the result window has the old state to show against
  // the new one.
  const MonsterModelInfoPtr before = Base()->Clone();
  const auto monsters = MonsterModel::GetModel();
  monsters->UpdateMonsterInfo(combined);
  monsters->RemoveMonsters(materialIds);
  // Refreshed once, after both the update and the removal, so listeners do not see the combined
  // monster next to materials already spent.
  monsters->Refresh();
  // Takes the balance from the reply and does not subtract the price here, so the client follows
  // the server's count.
  UserModel::GetModel()->Self()->SetCoin(coin);
  UserModel::GetModel()->Refresh();

  const auto open = [this, before](CombineResultWindow* window) {
    if (!window) return;
    window->Open(before);
    window->OnSelected = Bind(this, &CombineMaterialSelectWindow::OnResultSelected);
  };
  UIManager::CreateUI<CombineResultWindow>(ResourceId::CombineResultWindow, Bind(this, open));
}

void CombineMaterialSelectWindow::OnResultSelected(CombineResultWindow::SelectedEvent choice) {
  using enum CombineResultWindow::SelectedEvent;
  switch (choice) {
    case CombineThisMonster: return InitializeLayoutUI();
    case CombineOtherMonster: return OnClickReturnButton();
    case EvolveThisMonster:
      // The base is handed to the evolution model before its window is entered, as the two flows
      // keep separate selections.
      EvolutionMonsterModel::GetModel()->SetSelectedBaseMonster(Base());
      return MonsterSceneState::EnterAt(ResourceId::EvolutionTypeSelectWindow);
    case Invalid: return;
  }
}

}  // namespace fk
