#pragma once

#include <vector>

#include "screens/monster/list/monster_icon_pool.h"

namespace fk {

class UIMonsterListIcon;
class UITabContents;

// The grid of the player's monsters with its count, filters and order; the piece "monster_selection_list". While it is
// active it rebuilds itself when the monsters or the order change. A long press opens the status popup. What a tap
// means, and which icons are marked or greyed, is for its window to say.
class MonsterSelectionList : public Component {
  FK_TYPE(MonsterSelectionList);

 public:
  // For an opening: switches the filters off and shows no icons until the next rebuild.
  void Reset();
  void UpdateList(bool isResetPosition);
  const MonsterIconPool<UIMonsterListIcon>& Icons() const { return m_icons; }

  // True leaves the monster out of the list.
  Callback<bool(const MonsterModelInfo&)> IsExcluded;
  Event<UIMonsterListIcon*> OnSelectMonster;
  // After each rebuild, which leaves every icon without its selection mark and its mask.
  Event<> OnUpdated;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void WireIcon(UIMonsterListIcon& icon);
  static void ShowIcon(UIMonsterListIcon& icon, const MonsterModelInfoPtr& monster);
  MonsterModelInfoList GetDispMonsters() const;
  std::vector<UITabContents*> Filters() const;
  void UpdateMonsterNum();
  void OnClickChangeFilter(Ref<UITabContents> filter);

  TemplatePtr m_iconPrefab;
  Ref<Grid> m_iconGrid;
  Ref<ScrollView> m_iconScrollView;
  Ref<Label> m_monsterNumLabel;
  Ref<Node> m_emptyMessage;
  // Element i stands for the favourite mark i + 1.
  std::vector<Ref<UITabContents>> m_filterFavoriteToggles;
  Ref<UITabContents> m_filterBattleToggle;
  MonsterIconPool<UIMonsterListIcon> m_icons;
  Lifetime m_subscriptions;
};

}  // namespace fk
