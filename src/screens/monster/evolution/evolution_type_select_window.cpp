/*
 * Lists what the selected base monster can evolve into and carries the choice through to the
 * evolution scene. Opening fills one view per target and hooks its buttons to this window. An
 * evolve tap leads to a confirmation, whose OK sends the request; the reply updates the models and
 * then changes scene. The base is read again from EvolutionMonsterModel at each of these steps, so
 * it must stay selected until the request is sent.
 */
#include "screens/monster/evolution/evolution_type_select_window.h"

#include "app/state/game_state_mgr.h"
#include "model/item/item_model.h"
#include "model/monster/evolution_monster_model.h"
#include "model/monster/monster_model.h"
#include "screens/monster/evolution/confirm_evolution_window.h"
#include "screens/monster/evolution/evolve_skill_detail_window.h"
#include "screens/monster/evolution/ui_after_evolve_monster_view.h"
#include "screens/monster/evolution/ui_evolve_base_monster_view.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/delivery_data_manager.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

namespace {

MonsterModelInfoPtr Base() { return EvolutionMonsterModel::GetModel()->SelectedBaseMonster(); }

}  // namespace

FK_COMPONENT(EvolutionTypeSelectWindow, UIBase) {
  FK_FIELDS(m_evolveBaseView, m_switchEvolutionView, m_noEvolutionMessage);
  FK_HANDLERS(OnClickReturnButton);
}

void EvolutionTypeSelectWindow::Open() {
  UIBase::Open();
  InitializeLayoutUI();
}

void EvolutionTypeSelectWindow::InitializeLayoutUI() {
  const MonsterModelInfoPtr base = Base();
  // Without a base or its master data the list is empty, which shows the message and hides the
  // target views.
  const std::vector<int> targetIds = base && base->Master() ? base->Master()->EvolIds : std::vector<int>();
  if (base) m_evolveBaseView->SetBaseMonsterInfo(*base);
  m_noEvolutionMessage->SetActive(targetIds.empty());

  // The tab is switched before the layout is looked up by TabIndex(). Three targets give tab 1;
  // one or none gives tab 0.
  m_switchEvolutionView->UpdateTabContents(targetIds.size() > 1);
  const Node* layout = m_switchEvolutionView->TabContents().at(m_switchEvolutionView->TabIndex());
  const auto views = layout->GetAllInChildren<UIAfterEvolveMonsterView>();
  for (size_t i = 0; i < views.size(); ++i) {
    // The layout has a fixed number of views, so the surplus is hidden: with two targets, view 2
    // and those after it go inactive.
    views[i]->GetNode()->SetActive(i < targetIds.size());
    if (i < targetIds.size()) views[i]->SetMonsterInfo(MonsterMasterModel::GetModel()->GetData(targetIds[i]));
    views[i]->OnClickEvolveEvent = Bind(this, &EvolutionTypeSelectWindow::OnClickEvolutionButton);
    views[i]->OnClickMonsterDetailEvent = Bind(this, &EvolutionTypeSelectWindow::OnClickMonsterDetailButton);
  }
  if (auto* scroll = layout->GetInChildren<ScrollView>()) scroll->ResetPosition();
}

void EvolutionTypeSelectWindow::OnClickReturnButton() { ReplaceWindow(*this, ResourceId::EvolutionBaseSelectWindow); }

void EvolutionTypeSelectWindow::OnClickMonsterDetailButton(Species target) {
  const auto open = [target](EvolveSkillDetailWindow* window) {
    if (window) window->Open({SkillMasterModel::GetModel()->GetData(target->MstSkillId)});
  };
  UIManager::CreateUI<EvolveSkillDetailWindow>(ResourceId::EvolveSkillDetailWindow, Bind(this, open));
}

void EvolutionTypeSelectWindow::OnClickEvolutionButton(Species target) {
  const auto open = [this, target](ConfirmEvolutionWindow* window) {
    // The window arrives through a callback, and by then this one may be closing, in which case no
    // confirmation is opened.
    if (!window || IsClosing() || IsClosed()) return;
    window->Open(*Base(), *target);
    window->WhenOk(Bind(this, [this, target] { ExecEvolution(*target); }));
  };
  UIManager::CreateUI<ConfirmEvolutionWindow>(ResourceId::ConfirmEvolutionWindow, Bind(this, open));
}

void EvolutionTypeSelectWindow::ExecEvolution(const MonsterData& target) {
  Log::Info("進化演出開始");
  const auto model = EvolutionMonsterModel::GetModel();
  // Noted before the request, while the base still has its old species; OnEvolved later puts the
  // evolved monster into MonsterModel.
  model->SetBeforeEvolveMonsterData(Base()->Master());
  // The reply's handler captures nothing and OnEvolved is static, so neither needs this window to
  // exist any more.
  model->RequestEvolutionMonster(Base()->Id, target.Id, [](const EvolutionMonsterModelInfo& info) { OnEvolved(info); });
}

void EvolutionTypeSelectWindow::OnEvolved(const EvolutionMonsterModelInfo& info) {
  MonsterModel::GetModel()->UpdateMonsterInfo(info.EvolvedMonster);
  ItemModel::GetModel()->UpdateItemInfos(info.Items);
  // The delivery data names the window to open first in the effect scene, so it is set before the
  // scene changes.
  DeliveryDataManager::instance()->SetDeliveryData(
      DeliveryDataManager::DeliveryKey::EffectSceneState,
      EffectSceneDeliveryData{.firstOpenWindow = ResourceId::EvolutionEffect, .hideBackground = true});
  GameStateMgr::instance()->ChangeScene("EffectScene");
}

}  // namespace fk
