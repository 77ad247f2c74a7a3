#include "screens/monster/list/ui_monster_list.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/tweener.h"
#include "model/monster/monster_model.h"
#include "screens/monster/list/monster_selection_list.h"
#include "screens/monster/list/ui_monster_list_detail.h"
#include "ui/framework/icons/ui_monster_list_icon.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(UIMonsterList, UIBase) {
  FK_FIELDS(m_list, m_monsterDetail, m_detailTween, m_selectSE, m_cancelSE);
  FK_HANDLERS(OnClickClose);
}

void UIMonsterList::OnEnable() {
  const auto monsters = MonsterModel::GetModel();
  monsters->OnChangeSelectedMonster += Bind(&m_subscriptions, [this](const auto& previous, const auto& selected) {
    m_list->Icons().MoveSelection(previous, selected);
    SetMonsterDetail(selected);
  });
  monsters->OnActionTimerEnabled += Bind(&m_subscriptions, [this](bool) { m_list->UpdateList(false); });
  m_list->OnUpdated += Bind(&m_subscriptions, [this] { OnListUpdated(); });
  m_list->OnSelectMonster += Bind(&m_subscriptions, [this](UIMonsterListIcon* icon) { OnSelectMonster(icon); });
}

void UIMonsterList::OnDisable() {
  UIBase::OnDisable();
  m_subscriptions.Renew();
}

void UIMonsterList::OnDestroy() {
  if (!AudioManager::isInit()) return;
  AudioManager::Unload(m_selectSE);
  AudioManager::Unload(m_cancelSE);
}

void UIMonsterList::Open() {
  UIBase::Open();
  m_list->Reset();
  m_monsterDetail->GetNode()->SetActive(false);
  MonsterModel::GetModel()->SetSelectedMonster(nullptr);
  m_list->UpdateList(true);
  if (const auto icons = m_list->Icons().Shown(); !icons.empty()) OnSelectMonster(icons.front());
  MonsterModel::GetModel()->RequestMonsterList();
  AudioManager::Load(m_selectSE);
  AudioManager::Load(m_cancelSE);
}

void UIMonsterList::Close() {
  UIBase::Close();
  MonsterModel::GetModel()->SetSelectedMonster(nullptr);
}

void UIMonsterList::OnListUpdated() {
  const auto monsters = MonsterModel::GetModel();
  const MonsterModelInfoPtr selected = monsters->SelectedMonster();
  m_monsterDetail->RefreshView();
  // A monster that a filter now hides, or that has gone home while only those out on fields are shown, is deselected,
  // and its card slides away as on a second tap; it would otherwise call home a monster that the list does not show.
  if (selected && !m_list->Icons().Find(selected->Id)) return monsters->SetSelectedMonster(nullptr);
  m_list->Icons().MoveSelection(nullptr, selected);
}

void UIMonsterList::OnSelectMonster(UIMonsterListIcon* icon) {
  // A selection made now would outlast the window, and the field would place that monster.
  if (IsClosing()) return;
  const auto monsters = MonsterModel::GetModel();
  const bool isNew = icon->MonsterInfo() != monsters->SelectedMonster();
  monsters->SetSelectedMonster(isNew ? icon->MonsterInfo() : nullptr);
  PlaySE(isNew ? m_selectSE : m_cancelSE);
}

void UIMonsterList::SetMonsterDetail(const MonsterModelInfoPtr& monster) {
  if (monster) {
    m_monsterDetail->GetNode()->SetActive(true);
    m_monsterDetail->SetMonsterInfo(monster);
    if (m_detailTween) m_detailTween->PlayForward();
  } else if (m_detailTween && m_monsterDetail->GetNode()->IsActiveSelf()) {
    m_detailTween->PlayReverse();
  }
}

FK_COMPONENT(UIMonsterList_NewUIExtend, UIMonsterList) { FK_HANDLERS(OnClickReturnButton); }

void UIMonsterList_NewUIExtend::OnClickReturnButton() {
  Close();
  UIManager::OpenUI(ResourceId::MonsterMenuWindow);
}

}  // namespace fk
