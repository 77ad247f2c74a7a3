#pragma once

#include "screens/monster/selection/monster_select_window.h"

namespace fk {

// Picks monsters that will be given up, and numbers them in the order of picking. Favourites and monsters on a field
// are masked, and a masked icon takes only long presses. The selection itself is kept by a model.
class MultiMonsterSelectWindow : public MonsterSelectWindow {
  FK_TYPE(MultiMonsterSelectWindow);

 protected:
  virtual const MonsterModelInfoList& Selection() const = 0;
  virtual void AddMonster(const MonsterModelInfoPtr& monster) = 0;
  virtual void RemoveMonster(const MonsterModelInfoPtr& monster, bool notify) = 0;
  // Whether every monster outside the selection is masked.
  virtual bool IsSelectionFull() const = 0;
  virtual void OnSelectionChanged() = 0;

  // Follows the model's two events until the window is deactivated.
  void FollowSelection(Event<MonsterModelInfoPtr, const MonsterModelInfoList&>& onAdded,
                       Event<MonsterModelInfoPtr, const MonsterModelInfoList&>& onRemoved);
  std::vector<int> SelectedIds() const;
  // At least one monster is selected, and the player still owns them all.
  bool CanSpendSelection() const;

 private:
  void OnSelectMonster(UIMonsterListIcon* icon) override;
  void OnListUpdated() override;
  void OnPicked(const MonsterModelInfoPtr& monster, bool isAdded);
  void DropFavorites();
  void UpdateIcons(const MonsterModelInfoPtr& animated);
  bool IsSelected(const MonsterModelInfoPtr& monster) const;
  bool IsMasked(const MonsterModelInfoPtr& monster, bool isFull) const;

  TemplatePtr m_selectedIconPrefab;
};

}  // namespace fk
