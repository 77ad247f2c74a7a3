#pragma once

#include "engine/api.h"
#include "model/monster/monster_model_info.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class MonsterSelectionList;
class UIMonsterListIcon;
class UITabContents;

// A window in which the player picks from their monsters, and then goes on with a button.
class MonsterSelectWindow : public UIBase {
  FK_TYPE(MonsterSelectWindow);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Empties the list and fills it again from the server.
  void ReloadList();
  void SetOkButtonUsable(bool isUsable);
  void PlaySelectionSound(bool isSelected) const { PlaySE(isSelected ? m_selectSE : m_cancelSE); }

  virtual void OnSelectMonster(UIMonsterListIcon* icon) = 0;
  virtual void OnListUpdated() = 0;

  Ref<MonsterSelectionList> m_list;
  // Ends whenever the window is deactivated.
  Lifetime m_subscriptions;

 private:
  Ref<UITabContents> m_okButtonSwitch;
  Define::Sound m_selectSE = Define::Sound::CombineOrSellSelectMonster;
  Define::Sound m_cancelSE = Define::Sound::CombineOrSellCancelMonster;
};

}  // namespace fk
