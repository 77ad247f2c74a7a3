#pragma once

#include <vector>

#include "model/master/item_master_model.h"
#include "screens/monster/list/monster_icon_pool.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIFieldMonsterBoxIcon;
class UIItemDetail;
class UITabContents;

// Gives one item to each monster that the player taps. A healed monster stays listed until the list is next built.
class UIUseItemWindow : public UIBase {
  FK_TYPE(UIUseItemWindow);

 public:
  void Open(const ItemData& itemData);
  void Open() override;
  void Close() override;

  // After the back button has closed the window. Subscriptions last until it is next deactivated.
  Event<> OnBack;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void UpdateList(bool isResetPosition);
  void OnClickMonster(UIFieldMonsterBoxIcon* icon);
  void OnItemUsed(int itemId, int leftoverNum, int monsterId);
  void PlayEffect(Node* icon);
  void AllDeleteEffect();
  void OnClickClose() { Close(); }
  void OnClickBack();

  Ref<UIItemDetail> m_itemDetail;
  TemplatePtr m_iconPrefab;
  Ref<Grid> m_iconGrid;
  Ref<ScrollView> m_iconScrollView;
  // Content 1 shows while no monster is listed.
  Ref<UITabContents> m_switchEmptyMessage;
  MonsterIconPool<UIFieldMonsterBoxIcon> m_monsterIcons;
  TemplatePtr m_healEffectPrafab;
  std::vector<Ref<Node>> m_healEffectList;
  Lifetime m_subscriptions;
};

}  // namespace fk
