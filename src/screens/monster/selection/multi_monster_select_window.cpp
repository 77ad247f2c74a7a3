/*
 * Keeps masks, numbered badges and the OK button in step with a selection that a subclass
 * provides. A tap only adds or removes a monster; the model's events, joined by FollowSelection,
 * then reach OnPicked, which plays the sound and redraws. A rebuild of the list goes through
 * OnListUpdated instead, which drops favourites first and redraws without animation.
 */
#include "screens/monster/selection/multi_monster_select_window.h"

#include <algorithm>

#include "model/monster/monster_model.h"
#include "screens/monster/list/monster_selection_list.h"
#include "screens/monster/selection/selection_badge.h"
#include "ui/framework/icons/ui_monster_list_icon.h"

namespace fk {

FK_COMPONENT(MultiMonsterSelectWindow, MonsterSelectWindow) { FK_FIELDS(m_selectedIconPrefab); }

// Both bindings end with m_subscriptions, so a subclass has to call this again each time it is
// enabled.
void MultiMonsterSelectWindow::FollowSelection(Event<MonsterModelInfoPtr, const MonsterModelInfoList&>& onAdded,
                                               Event<MonsterModelInfoPtr, const MonsterModelInfoList&>& onRemoved) {
  const auto picked = [this](bool isAdded) {
    return Bind(&m_subscriptions, [this, isAdded](MonsterModelInfoPtr monster, const MonsterModelInfoList&) {
      OnPicked(monster, isAdded);
    });
  };
  onAdded += picked(true);
  onRemoved += picked(false);
}

std::vector<int> MultiMonsterSelectWindow::SelectedIds() const {
  std::vector<int> ids;
  for (const MonsterModelInfoPtr& monster : Selection()) ids.push_back(monster->Id);
  return ids;
}

bool MultiMonsterSelectWindow::CanSpendSelection() const {
  // A monster may have left the model since it was picked, so each id is looked up again. The test
  // for an empty selection is needed as well, because all_of is true for an empty list.
  const auto isOwned = [](int id) { return MonsterModel::GetModel()->GetMonsterInfo(id) != nullptr; };
  return !Selection().empty() && std::ranges::all_of(SelectedIds(), isOwned);
}

void MultiMonsterSelectWindow::OnSelectMonster(UIMonsterListIcon* icon) {
  const MonsterModelInfoPtr monster = icon->MonsterInfo();
  if (IsSelected(monster)) {
    RemoveMonster(monster, true);
  } else if (!IsMasked(monster, IsSelectionFull())) {
    AddMonster(monster);
  }
}

void MultiMonsterSelectWindow::OnListUpdated() {
  DropFavorites();
  UpdateIcons(nullptr);
}

void MultiMonsterSelectWindow::OnPicked(const MonsterModelInfoPtr& monster, bool isAdded) {
  PlaySelectionSound(isAdded);
  OnSelectionChanged();
  UpdateIcons(monster);
}

void MultiMonsterSelectWindow::DropFavorites() {
  // A copy, because RemoveMonster changes the list behind Selection while the loop runs, and the
  // old size is needed afterwards.
  const MonsterModelInfoList before = Selection();
  for (const MonsterModelInfoPtr& monster : before) {
    if (monster->IsFavorite()) RemoveMonster(monster, false);
  }
  // Reports once however many were dropped: if 2 of 5 picked monsters are favourites, 3 remain and
  // OnSelectionChanged runs a single time. If none was dropped, it does not run.
  if (Selection().size() != before.size()) OnSelectionChanged();
}

// Only the badge of `animated` grows or shrinks into its new state.
void MultiMonsterSelectWindow::UpdateIcons(const MonsterModelInfoPtr& animated) {
  const bool isFull = IsSelectionFull();
  for (UIMonsterListIcon* icon : m_list->Icons().Shown()) {
    const MonsterModelInfoPtr& monster = icon->MonsterInfo();
    icon->SetDisableMask(IsMasked(monster, isFull));

    auto* badge = icon->GetNode()->GetInChildren<SelectionBadge>();
    if (const auto place = std::ranges::find(Selection(), monster); place != Selection().end()) {
      if (!badge) badge = m_selectedIconPrefab->Instantiate<SelectionBadge>(icon->GetNode());
      // The number is the place in the selection plus one, so when the first of three is removed,
      // badges 2 and 3 become 1 and 2.
      badge->Show(static_cast<int>(place - Selection().begin()) + 1, monster == animated);
    } else if (badge) {
      badge->Hide(monster == animated);
    }
  }
  SetOkButtonUsable(CanSpendSelection());
}

bool MultiMonsterSelectWindow::IsSelected(const MonsterModelInfoPtr& monster) const {
  return std::ranges::count(Selection(), monster) > 0;
}

// While there is room, the monster's own state decides. Once the selection is full, only
// membership counts: with a limit of 3 and 3 picked, those three stay unmasked so that they can be
// tapped off, and the others are masked.
bool MultiMonsterSelectWindow::IsMasked(const MonsterModelInfoPtr& monster, bool isFull) const {
  return isFull ? !IsSelected(monster) : !monster->BoxFlag || monster->IsFavorite();
}

}  // namespace fk
