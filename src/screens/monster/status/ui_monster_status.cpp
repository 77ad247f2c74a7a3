/*
 * Shows one monster in a popup and offers the actions that suit it. Show creates the window, a
 * SetMonster overload stores the source record and fills the parameter block, and Present does the
 * rest: model, favourite toggles, influence colours and the objects that depend on the kind of
 * monster. While enabled, the popup refreshes itself from MonsterModel and sends favourite changes
 * back to it. The stored record later decides what OnClickComeHome requests.
 */
#include "screens/monster/status/ui_monster_status.h"

#include "app/widgets/ui_utility.h"
#include "battle/client/battle_server_mgr.h"
#include "model/account/user_model.h"
#include "model/monster/monster_model.h"
#include "screens/monster/sort/ui_favorite_selecter.h"
#include "screens/monster/status/button_manager.h"
#include "screens/monster/status/ui_edit_monster_nickname.h"
#include "screens/monster/status/ui_monster_param.h"
#include "ui/framework/rig/ui_rig_model_view.h"
#include "ui/framework/widgets/influence_widgets.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

namespace {

template <class... Monster>
void ShowStatus(Monster... monster) {
  // Captures copies, so the callback does not rely on the caller's arguments still existing when
  // the window is ready.
  const auto open = [=](UIMonsterStatus* popup) {
    if (!popup) return;
    // Precedes Open, so the popup has its contents when it appears.
    popup->SetMonster(monster...);
    popup->Open();
  };
  UIManager::CreateUI<UIMonsterStatus>(ResourceId::MonsterStatus, Unowned(open));
}

}  // namespace

FK_RECORD(UIMonsterStatus::ObjectActiveSetting) { FK_FIELDS(m_target, m_enableSelf, m_enableOther, m_enableMaster); }

bool UIMonsterStatus::ObjectActiveSetting::IsEnabled(MonsterDataType type) const {
  if (type == MonsterDataType::Master) return m_enableMaster;
  return type == MonsterDataType::Self ? m_enableSelf : m_enableOther;
}

FK_COMPONENT(UIMonsterStatus, UIBase) {
  FK_FIELDS(m_monsterView, m_switchEmblem, m_switchHeaderBG, m_monsterParam, m_favoriteSelecter, m_comeHomeButton,
            m_switchSpriteNameList, m_switchColorList, m_dataTypeSwitchObjects);
  FK_HANDLERS(OnClickClose, OnClickComeHome, OnClickEditMonsterNickname);
}

void UIMonsterStatus::Show(MonsterModelInfoPtr info) { ShowStatus(std::move(info)); }
void UIMonsterStatus::Show(const MonsterData& master, eInfluenceType influenceType) {
  ShowStatus(master, influenceType);
}
void UIMonsterStatus::Show(const MonsterInfo& info) { ShowStatus(info); }

void UIMonsterStatus::OnEnable() {
  // The id is read when the event fires, so this follows whichever monster is shown. If the model
  // has no such monster, the lookup gives null and SetMonster changes nothing. If a battle message
  // was shown for an owned monster, the model's record replaces it.
  MonsterModel::GetModel()->OnChange +=
      Bind(this, [this](MonsterModel& model) { SetMonster(model.GetMonsterInfo(m_monsterId)); });
  m_favoriteSelecter->OnChangeFavoriteType += Bind(this, [this](ApiDefine::FavoriteType type) {
    MonsterModel::GetModel()->RequestMonsterFavorite(m_monsterId, type);
  });
}

void UIMonsterStatus::OnDisable() {
  UIBase::OnDisable();
  MonsterModel::GetModel()->OnChange -= this;
  m_favoriteSelecter->OnChangeFavoriteType -= this;
}

void UIMonsterStatus::Update() {
  // Checked every frame, because the answer depends on the game state and on whether the monster
  // stands idle, and both can change while the popup is open.
  if (m_comeHomeButton)
    m_comeHomeButton->SetInteractable(ButtonManager::IsEnableComeHomeButton(IsClosed(), m_monsterId));
}

void UIMonsterStatus::SetMonster(const MonsterModelInfoPtr& info) {
  if (!info) return;
  // At most one of the two records is held at a time, and OnClickComeHome relies on that. For a
  // species both are empty.
  m_bsMonsterInfo.reset();
  m_apiMonsterInfo = info;
  m_monsterParam->SetParam(info);
  Present(info->Id, info->MasterId, static_cast<eInfluenceType>(UserModel::GetModel()->Self()->InfluenceId));
}

void UIMonsterStatus::SetMonster(const MonsterData& master, eInfluenceType influenceType) {
  m_bsMonsterInfo.reset();
  m_apiMonsterInfo = nullptr;
  m_monsterParam->SetParam(master, influenceType);
  Present(0, master.Id, influenceType);
}

void UIMonsterStatus::SetMonster(const MonsterInfo& info) {
  m_bsMonsterInfo = info;
  m_apiMonsterInfo = nullptr;
  m_monsterParam->SetParam(info);
  Present(info.Monsterid, info.Mstmonstersid, info.Influence);
}

void UIMonsterStatus::Open(bool isEnableTimeTypeBuff) {
  // May follow SetMonster, as the block redraws the stats it already holds.
  m_monsterParam->SetEnabledTimeTypeBuff(isEnableTimeTypeBuff);
  UIBase::Open();
}

void UIMonsterStatus::Present(int monsterId, int masterId, eInfluenceType influenceType) {
  m_monsterId = monsterId;
  if (m_monsterView) m_monsterView->SetMonsterModel(masterId);

  // Ownership is decided by lookup, not by the overload used, so a battle message about the
  // player's own monster also gets the favourite toggles.
  const MonsterModelInfoPtr owned = MonsterModel::GetModel()->GetMonsterInfo(monsterId);
  UIUtility::SetActive(m_favoriteSelecter, owned != nullptr);
  // Raises no change event, so showing a mark does not send it back as a request.
  if (owned) m_favoriteSelecter->SetFavoriteType(owned->FavoriteType);

  SwitchWidgetByInfluence(influenceType);

  using enum MonsterDataType;
  // Id 0 is a species. Id 42 is Self if the model holds it and Other if not.
  const MonsterDataType type = monsterId == 0 ? Master : owned ? Self : Other;
  for (const ObjectActiveSetting& setting : m_dataTypeSwitchObjects) {
    UIUtility::SetActive(setting.m_target, setting.IsEnabled(type));
  }
}

void UIMonsterStatus::SwitchWidgetByInfluence(eInfluenceType influenceType) {
  const int influenceId = static_cast<int>(influenceType);
  for (const auto& sprite : m_switchSpriteNameList) sprite->SwitchSpriteName(influenceId);
  for (const auto& widget : m_switchColorList) widget->SwitchColor(influenceType);
  if (m_switchEmblem) m_switchEmblem->UpdateTabContents(influenceId);
  if (m_switchHeaderBG) m_switchHeaderBG->UpdateTabContents(influenceId);
}

void UIMonsterStatus::OnClickComeHome() {
  // A second tap while the window closes would send the request again.
  if (IsClosing()) return;
  if (m_bsMonsterInfo) {
    BattleServerMgr::RequestComeHome(*m_bsMonsterInfo);
  } else if (m_apiMonsterInfo) {
    BattleServerMgr::RequestComeHome(*m_apiMonsterInfo);
  }
  Close();
}

void UIMonsterStatus::OnClickEditMonsterNickname() {
  const MonsterModelInfoPtr owned = MonsterModel::GetModel()->GetMonsterInfo(m_monsterId);
  // A species or somebody else's monster is not in the model, so there is nothing to rename.
  if (!owned) return;
  const auto open = [owned](UIEditMonsterNickname* window) {
    // Passes the stored nickname, not DispName, which the parameter block shows.
    if (window) window->Open(owned->Id, owned->Nickname);
  };
  UIManager::CreateUI<UIEditMonsterNickname>(ResourceId::EditMonsterNickname, Bind(this, open));
}

}  // namespace fk
