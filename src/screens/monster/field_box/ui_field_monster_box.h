#pragma once

#include <vector>

#include "battle/protocol/responses.h"
#include "model/master/item_master_model.h"
#include "screens/monster/list/monster_icon_pool.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIFavoriteSelecter;
class UIFieldMonsterBoxIcon;
class UIMonsterLimitMsgToast;

// The strip below the field: chooses the monster to place, and leads to the items, the list and the way home.
class UIFieldMonsterBox : public UIBase {
  FK_TYPE(UIFieldMonsterBox);

 public:
  void Open() override;
  void UpdateList(bool isResetPosition);
  void EnableScrollView(bool isEnable) { m_iconScrollView->SetEnabled(isEnable); }
  // In display order; those past the end of the list are hidden.
  const std::vector<Ref<UIFieldMonsterBoxIcon>>& monsterIcons() const { return m_icons.All(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  MonsterModelInfoList GetDispMonsters() const;
  void OnPressMonster(UIFieldMonsterBoxIcon* icon);
  void OnClickRecovery() { ViewItemListWindow(); }
  void OnClickMonsterList();
  void OnClickHomeBtn();
  void ViewItemListWindow();
  Routine ViewUserItemWindow(ItemData itemData);
  void StopAwaitingResult();
  void RequestFieldResult();
  void OnFieldResult(const FieldResultResponse& resp);

  TemplatePtr m_iconPrefab;
  Ref<Grid> m_iconGrid;
  Ref<ScrollView> m_iconScrollView;
  Ref<UIFavoriteSelecter> m_favoriteSelecter;
  Ref<Node> m_notExistMessageObj;
  Ref<UIMonsterLimitMsgToast> m_monsterLimitToast;
  MonsterIconPool<UIFieldMonsterBoxIcon> m_icons;
  Lifetime m_subscriptions;
};

}  // namespace fk
