#pragma once

#include "screens/monster/selection/monster_select_window.h"
#include "ui/framework/windows/resource_id.h"

namespace fk {

// Picks the one monster that is to be strengthened or evolved. The choice itself is kept by a model.
class BaseMonsterSelectWindow : public MonsterSelectWindow {
  FK_TYPE(BaseMonsterSelectWindow);

 public:
  void Open() override;

 protected:
  virtual MonsterModelInfoPtr SelectedMonster() const = 0;
  virtual void SetSelectedMonster(MonsterModelInfoPtr monster) = 0;
  // The model's event, with the previous choice and the new one.
  virtual Event<MonsterModelInfoPtr, MonsterModelInfoPtr>& SelectionEvent() const = 0;
  // Whether its icon is greyed out.
  virtual bool IsDisableMonster(const MonsterModelInfo& monster) const = 0;
  virtual ResourceId NextWindow() const = 0;

  void OnSelectMonster(UIMonsterListIcon* icon) override;

 private:
  void OnEnable() override;
  void OnListUpdated() override;
  void UpdateOKButtonUI();
  void OnClickOkButton();
  void OnClickReturnButton();
};

}  // namespace fk
