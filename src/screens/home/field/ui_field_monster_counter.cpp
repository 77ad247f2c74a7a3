/*
 * Shows a current and a maximum monster count, each as up to two digit sprites. The maximum is
 * read once per enable, while the current count is taken afresh from the whole list of views
 * whenever the panel reports a change. The panel is remembered on enable so that disable
 * unsubscribes from that same object.
 */
#include "screens/home/field/ui_field_monster_counter.h"

#include "app/util/format.h"
#include "field/monsters/field_monster_view.h"
#include "field/monsters/field_monster_view_panel.h"
#include "model/account/user_model.h"
#include "model/master/general_master_model.h"

namespace fk {

namespace {

void UpdateSprite(Sprite& sprite, int digit) {
  sprite.SetSpriteName(Format("black_{0}", digit));
  sprite.SetEnabled(true);
}

// A single digit switches the tens off.
void UpdateDisplay(Sprite& tens, Sprite& ones, int value) {
  // 42 becomes black_4 and black_2, and 7 becomes black_7 alone. With two places the value has to
  // stay below 100.
  if (value > 9) {
    UpdateSprite(tens, value / 10);
  } else {
    tens.SetEnabled(false);
  }
  UpdateSprite(ones, value % 10);
}

}  // namespace

FK_COMPONENT(UIFieldMonsterCounter, Component) {
  FK_FIELDS(m_currMonsterLeftSprite, m_currMonsterRightSprite, m_maxMonsterLeftSprite, m_maxMonsterRightSprite);
}

void UIFieldMonsterCounter::OnEnable() {
  // A maximum of one digit leaves its tens as the layout has them.
  const int maxTeamMonsters = GeneralMasterModel::GetModel()->GetGeneralVal("limit", "same_influence_field_monster", 0);
  if (maxTeamMonsters > 9) UpdateSprite(*m_maxMonsterLeftSprite, maxTeamMonsters / 10);
  UpdateSprite(*m_maxMonsterRightSprite, maxTeamMonsters % 10);
  m_panel = FieldMonsterViewPanel::instance();
  // The event reports later changes only, so the monsters already present are counted here.
  OnMonsterNumberChanged(m_panel->monsterViewList);
  m_panel->onMonsterNumberChanged += Bind(this, &UIFieldMonsterCounter::OnMonsterNumberChanged);
}

void UIFieldMonsterCounter::OnDisable() {
  if (m_panel) m_panel->onMonsterNumberChanged -= this;
}

void UIFieldMonsterCounter::OnMonsterNumberChanged(const FieldMonsterViewList& monsterList) {
  const auto influence = static_cast<eInfluenceType>(UserModel::GetModel()->Self()->InfluenceId);
  // Entries without a view, or whose view has no info, are passed over and not dereferenced.
  const auto count = std::ranges::count_if(
      monsterList, [&](const auto& view) { return view && view->info && view->info->Influence == influence; });
  UpdateDisplay(*m_currMonsterLeftSprite, *m_currMonsterRightSprite, static_cast<int>(count));
}

}  // namespace fk
