/*
 * Shows the player's monsters as a filtered, sorted grid of icons and reports taps through
 * OnSelectMonster. Model and sort events lead to UpdateList, which fills the pool up to a limit of
 * new icons; Update then adds the rest over later frames. OnUpdated runs after each of these
 * batches, so it can be called several times for one list.
 */
#include "screens/monster/list/monster_selection_list.h"

#include "app/util/format.h"
#include "app/widgets/ui_utility.h"
#include "model/account/user_model.h"
#include "model/monster/monster_model.h"
#include "model/monster/sort_config.h"
#include "screens/monster/status/ui_monster_status.h"
#include "ui/framework/icons/ui_monster_list_icon.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

namespace {

constexpr int kFilterOff = 0;
constexpr size_t kMostNewIconsPerFrame = 25;

bool IsOn(const Ref<UITabContents>& filter) { return filter->TabIndex() != kFilterOff; }

}  // namespace

FK_COMPONENT(MonsterSelectionList, Component) {
  FK_FIELDS(m_iconPrefab, m_iconGrid, m_iconScrollView, m_monsterNumLabel, m_emptyMessage, m_filterFavoriteToggles,
            m_filterBattleToggle);
  FK_HANDLERS(OnClickChangeFilter);
}

void MonsterSelectionList::OnEnable() {
  // Changes to the monsters keep the scroll position, whereas a new sort order, below, goes back
  // to the top.
  const auto refresh = Bind(&m_subscriptions, [this](const auto&...) { UpdateList(false); });
  const auto monsters = MonsterModel::GetModel();
  monsters->OnChange += refresh;
  monsters->OnChangeFavorite += refresh;
  monsters->OnComeHomeMonster += refresh;
  monsters->OnBattleMonster += refresh;
  SortConfig::instance()->OnChangeMonsterListConfig += Bind(&m_subscriptions, [this] { UpdateList(true); });
}

void MonsterSelectionList::OnDisable() { m_subscriptions.Renew(); }

// A box of hundreds is made a screenful or so at a time, so that no frame makes them all.
void MonsterSelectionList::Update() {
  if (!m_icons.IsShort()) return;
  const auto wire = [this](UIMonsterListIcon& icon) { WireIcon(icon); };
  m_icons.FillRest(*m_iconPrefab, *m_iconGrid, wire, ShowIcon, kMostNewIconsPerFrame);
  OnUpdated();
}

void MonsterSelectionList::Reset() {
  for (UITabContents* filter : Filters()) filter->UpdateTabContents(kFilterOff);
  // This also drops the monsters still waiting for icons, so Update adds none after a reset.
  m_icons.HideAll();
  UIUtility::SetActive(m_emptyMessage, false);
  UpdateMonsterNum();
}

void MonsterSelectionList::WireIcon(UIMonsterListIcon& icon) {
  icon.OnClick += Bind(this, [this](UIMonsterListIcon* tapped) { OnSelectMonster(tapped); });
  icon.OnLongPress += [](UIMonsterListIcon* pressed) { UIMonsterStatus::Show(pressed->MonsterInfo()); };
}

void MonsterSelectionList::ShowIcon(UIMonsterListIcon& icon, const MonsterModelInfoPtr& monster) {
  icon.SetIcon(monster, SortConfig::instance()->MonsterListSortType());
}

void MonsterSelectionList::UpdateList(bool isResetPosition) {
  const MonsterModelInfoList monsters = GetDispMonsters();
  const auto wire = [this](UIMonsterListIcon& icon) { WireIcon(icon); };
  // The limit counts new icons only. With an empty pool, 60 monsters get 25 icons here, then 25
  // and 10 in the next two updates.
  m_icons.Fill(*m_iconPrefab, *m_iconGrid, monsters, wire, ShowIcon, kMostNewIconsPerFrame);
  if (isResetPosition) m_iconScrollView->ResetPosition();
  UIUtility::SetActive(m_emptyMessage, monsters.empty());
  UpdateMonsterNum();
  OnUpdated();
}

MonsterModelInfoList MonsterSelectionList::GetDispMonsters() const {
  const auto favorite = std::ranges::find_if(m_filterFavoriteToggles, IsOn);
  const bool filtersFavorite = favorite != m_filterFavoriteToggles.end();
  // The mark is the toggle's position plus one, so the second toggle selects the type with value
  // 2. With no toggle on, the value is meaningless, and filtersFavorite keeps it from being used.
  const auto mark = static_cast<ApiDefine::FavoriteType>(favorite - m_filterFavoriteToggles.begin() + 1);
  const auto passes = [&](const MonsterModelInfo& monster) {
    if (IsExcluded(monster) || (filtersFavorite && monster.FavoriteType != mark)) return false;
    // With the battle filter on, monsters whose BoxFlag is set are left out.
    return !(IsOn(m_filterBattleToggle) && monster.BoxFlag);
  };
  return InListOrder(MonsterModel::GetModel()->MonsterDic().Where(passes));
}

std::vector<UITabContents*> MonsterSelectionList::Filters() const {
  std::vector<UITabContents*> filters(m_filterFavoriteToggles.begin(), m_filterFavoriteToggles.end());
  filters.push_back(m_filterBattleToggle);
  return filters;
}

void MonsterSelectionList::UpdateMonsterNum() {
  // Counts the whole box, not just the monsters that pass the filters.
  UIUtility::SetLabel(m_monsterNumLabel, Format("{0}/{1}", MonsterModel::GetModel()->MonsterDic().size(),
                                                UserModel::GetModel()->Self()->MonsterBoxLimit));
}

void MonsterSelectionList::OnClickChangeFilter(Ref<UITabContents> filter) {
  for (UITabContents* other : Filters()) {
    // The tapped filter keeps its state and the others are switched off, so filters do not combine
    // and GetDispMonsters finds one favourite toggle on at most.
    if (other != filter.Get()) other->UpdateTabContents(kFilterOff);
  }
  UpdateList(true);
}

}  // namespace fk
