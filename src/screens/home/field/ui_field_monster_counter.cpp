#include "screens/home/field/ui_field_monster_counter.h"

#include "app/util/format.h"
#include "field/monsters/field_monster_view.h"
#include "field/monsters/field_monster_view_panel.h"
#include "model/account/user_model.h"
#include "model/master/general_master_model.h"

namespace fk {

namespace {

void ShowNumber(Sprite& tens, Sprite& ones, int value) {
  tens.SetEnabled(value > 9);
  tens.SetSpriteName(Format("black_{0}", value / 10));
  ones.SetSpriteName(Format("black_{0}", value % 10));
}

}  // namespace

FK_COMPONENT(UIFieldMonsterCounter, Component) {
  FK_FIELDS(m_currMonsterLeftSprite, m_currMonsterRightSprite, m_maxMonsterLeftSprite, m_maxMonsterRightSprite);
}

void UIFieldMonsterCounter::OnEnable() {
  ShowNumber(*m_maxMonsterLeftSprite, *m_maxMonsterRightSprite,
             GeneralMasterModel::GetModel()->GetGeneralVal("limit", "same_influence_field_monster", 0));
  m_panel = FieldMonsterViewPanel::instance();
  OnMonsterNumberChanged(m_panel->monsterViewList);
  m_panel->onMonsterNumberChanged += Bind(this, &UIFieldMonsterCounter::OnMonsterNumberChanged);
}

void UIFieldMonsterCounter::OnDisable() {
  if (m_panel) m_panel->onMonsterNumberChanged -= this;
}

void UIFieldMonsterCounter::OnMonsterNumberChanged(const FieldMonsterViewList& monsterList) {
  const auto influence = static_cast<eInfluenceType>(UserModel::GetModel()->Self()->InfluenceId);
  const auto count = std::ranges::count_if(
      monsterList, [&](const auto& view) { return view && view->info && view->info->Influence == influence; });
  ShowNumber(*m_currMonsterLeftSprite, *m_currMonsterRightSprite, static_cast<int>(count));
}

}  // namespace fk
