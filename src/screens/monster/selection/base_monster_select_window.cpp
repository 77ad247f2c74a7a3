/*
 * Keeps a single choice in step with the icons and the OK button. A tap only changes the choice in
 * the model; the model's event then moves the mark and updates the button. After a rebuild of the
 * list, OnListUpdated restores masks, mark and button.
 */
#include "screens/monster/selection/base_monster_select_window.h"

#include "screens/monster/list/monster_selection_list.h"
#include "ui/framework/icons/ui_monster_list_icon.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

FK_COMPONENT(BaseMonsterSelectWindow, MonsterSelectWindow) { FK_HANDLERS(OnClickOkButton, OnClickReturnButton); }

void BaseMonsterSelectWindow::Open() {
  UIBase::Open();
  SetSelectedMonster(nullptr);
  ReloadList();
}

void BaseMonsterSelectWindow::OnEnable() {
  SelectionEvent() += Bind(&m_subscriptions, [this](MonsterModelInfoPtr previous, MonsterModelInfoPtr selected) {
    m_list->Icons().MoveSelection(previous, selected);
    UpdateOKButtonUI();
  });
}

void BaseMonsterSelectWindow::OnListUpdated() {
  for (UIMonsterListIcon* icon : m_list->Icons().Shown()) icon->SetDisableMask(IsDisableMonster(*icon->MonsterInfo()));
  // The rebuild has already taken the old mark away, so there is no previous monster to pass.
  m_list->Icons().MoveSelection(nullptr, SelectedMonster());
  UpdateOKButtonUI();
}

void BaseMonsterSelectWindow::OnSelectMonster(UIMonsterListIcon* icon) {
  // A second tap on the chosen monster clears the choice.
  const bool isNewChoice = icon->MonsterInfo() != SelectedMonster();
  SetSelectedMonster(isNewChoice ? icon->MonsterInfo() : nullptr);
  PlaySelectionSound(isNewChoice);
}

// A monster whose BoxFlag is off can be the choice and still leave the button unusable.
void BaseMonsterSelectWindow::UpdateOKButtonUI() { SetOkButtonUsable(SelectedMonster() && SelectedMonster()->BoxFlag); }

void BaseMonsterSelectWindow::OnClickOkButton() { ReplaceWindow(*this, NextWindow()); }

void BaseMonsterSelectWindow::OnClickReturnButton() { ReplaceWindow(*this, ResourceId::MonsterMenuWindow); }

}  // namespace fk
