/*
 * Fills the card of one monster and passes on its two actions: a changed favourite mark goes to
 * MonsterModel, the call home to BattleServerMgr. SetMonsterInfo stores the monster and
 * RefreshView draws from what is stored, so the card can be redrawn later without being given the
 * monster again. Until a monster is set, the redraw and both actions do nothing.
 */
#include "screens/monster/list/ui_monster_list_detail.h"

#include "battle/client/battle_server_mgr.h"
#include "model/monster/monster_model.h"
#include "screens/monster/sort/ui_favorite_selecter.h"
#include "screens/monster/status/button_manager.h"
#include "screens/monster/status/ui_monster_param_base.h"
#include "ui/framework/rig/ui_rig_model_view.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

FK_COMPONENT(UIMonsterListDetail, Component) {
  FK_FIELDS(m_monsterFrame, m_monsterViewer, m_monsterParam, m_addressLabel, m_comeHomeButton, m_favoriteSelecter);
  FK_HANDLERS(OnClickComeHome);
}

void UIMonsterListDetail::OnCreate() {
  if (!m_favoriteSelecter) return;
  // The handler reads m_monsterInfo when the mark changes, not when it is bound, so this one
  // binding serves whichever monster is on the card.
  m_favoriteSelecter->OnChangeFavoriteType += Bind(this, [this](ApiDefine::FavoriteType type) {
    if (m_monsterInfo) MonsterModel::GetModel()->RequestMonsterFavorite(m_monsterInfo->Id, type);
  });
}

void UIMonsterListDetail::SetMonsterInfo(MonsterModelInfoPtr monster) {
  m_monsterInfo = std::move(monster);
  RefreshView();
}

void UIMonsterListDetail::RefreshView() {
  if (!m_monsterInfo) return;
  const auto master = m_monsterInfo->Master();
  // A monster without master data gets frame 0, like one that is not of the night.
  const bool isNight = master && master->PowerupTimeType == ApiDefine::PowerUpTimeType::Night;
  if (m_monsterFrame) m_monsterFrame->UpdateTabContents(isNight ? 1 : 0);
  m_monsterViewer->SetMonsterModel(m_monsterInfo->MasterId);
  m_monsterParam->SetParam(m_monsterInfo);
  m_addressLabel->SetText(Label::Escape(m_monsterInfo->CurrentAddress()));
  if (m_favoriteSelecter) m_favoriteSelecter->SetFavoriteType(m_monsterInfo->FavoriteType);
}

void UIMonsterListDetail::Update() {
  const UIBase* window = GetNode()->GetInParents<UIBase>();
  if (!window || !m_comeHomeButton || !m_monsterInfo) return;
  // Asked again on each update, so the button follows the closing of the window without an event.
  m_comeHomeButton->SetInteractable(ButtonManager::IsEnableComeHomeButton(window->IsClosed(), m_monsterInfo->Id));
}

void UIMonsterListDetail::OnClickComeHome() {
  if (m_monsterInfo) BattleServerMgr::RequestComeHome(*m_monsterInfo);
}

}  // namespace fk
