#pragma once

#include "model/monster/monster_model_info.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class MonsterSelectionList;
class TweenPosition;
class UIMonsterListDetail;
class UIMonsterListIcon;

// All the player's monsters, with the selected one in detail. It shares its selection with the field's box, and clears
// it when it opens, when it closes and when the selected monster leaves the list.
class UIMonsterList : public UIBase {
  FK_TYPE(UIMonsterList);

 public:
  void Open() override;
  void Close() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnListUpdated();
  void OnSelectMonster(UIMonsterListIcon* icon);
  void SetMonsterDetail(const MonsterModelInfoPtr& monster);
  void OnClickClose() { Close(); }

  Ref<MonsterSelectionList> m_list;
  Ref<UIMonsterListDetail> m_monsterDetail;
  Ref<TweenPosition> m_detailTween;
  Define::Sound m_selectSE = Define::Sound::CombineOrSellSelectMonster;
  Define::Sound m_cancelSE = Define::Sound::CombineOrSellCancelMonster;
  Lifetime m_subscriptions;
};

// The list of the monster scene, which leads back to the menu.
class UIMonsterList_NewUIExtend : public UIMonsterList {
  FK_TYPE(UIMonsterList_NewUIExtend);

 private:
  void OnClickReturnButton();
};

}  // namespace fk
