/*
 * Holds what the selection windows share: it passes the list's taps and rebuilds to the virtual
 * handlers, loads the two sounds and requests the monsters. The list's events are bound once, in
 * OnCreate, while the server's answer is bound to m_subscriptions, which OnDisable renews.
 */
#include "screens/monster/selection/monster_select_window.h"

#include "app/audio/audio_manager.h"
#include "model/monster/monster_model.h"
#include "screens/monster/list/monster_selection_list.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

FK_COMPONENT(MonsterSelectWindow, UIBase) { FK_FIELDS(m_list, m_okButtonSwitch, m_selectSE, m_cancelSE); }

void MonsterSelectWindow::OnCreate() {
  m_list->OnSelectMonster += Bind(this, [this](UIMonsterListIcon* icon) {
    if (!IsClosing()) OnSelectMonster(icon);
  });
  m_list->OnUpdated += Bind(this, &MonsterSelectWindow::OnListUpdated);
}

void MonsterSelectWindow::OnDisable() {
  UIBase::OnDisable();
  m_subscriptions.Renew();
}

void MonsterSelectWindow::OnDestroy() {
  for (const Define::Sound sound : {m_selectSE, m_cancelSE}) AudioManager::Unload(sound);
}

void MonsterSelectWindow::ReloadList() {
  // The button stays unusable while the request runs; a subclass judges it again in OnListUpdated.
  SetOkButtonUsable(false);
  m_list->Reset();
  MonsterModel::GetModel()->RequestMonsterList(
      Bind(&m_subscriptions, [this](const ResponseMonsterListData&) { m_list->UpdateList(true); }));
  for (const Define::Sound sound : {m_selectSE, m_cancelSE}) AudioManager::Load(sound);
}

void MonsterSelectWindow::SetOkButtonUsable(bool isUsable) { m_okButtonSwitch->UpdateTabContents(isUsable); }

}  // namespace fk
