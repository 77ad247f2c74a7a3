/*
 * Shows the monster that is to evolve, with its own current stats and its level against the
 * species' maximum.
 */
#include "screens/monster/evolution/ui_evolve_base_monster_view.h"

#include "screens/monster/portrait/monster_portrait.h"
#include "screens/monster/status/ui_monster_param.h"

namespace fk {

FK_COMPONENT(UIEvolveBaseMonsterView, Component) {
  FK_FIELDS(m_portrait, m_monsterNameLabel, m_levelLabel, m_levelMaxLabel, m_levelMaxIcon, m_skillDetail, m_hpText,
            m_atkText, m_defText, m_apText);
}

void UIEvolveBaseMonsterView::SetBaseMonsterInfo(const MonsterModelInfo& monster) {
  // Labels read markup such as the colour tag in UpdateLevel, so the name is escaped to appear as
  // typed.
  m_monsterNameLabel->SetText(Label::Escape(monster.DispName()));
  if (monster.Master()) UpdateLevel(monster.Level, monster.Master()->MaxLevel);
  m_skillDetail->SetSkill(monster.SkillId);
  m_portrait->SetMonster(monster);
  m_hpText.ExecTextSetterFormat(monster.MaxHp);
  m_atkText.ExecTextSetterFormat(monster.Attack);
  m_defText.ExecTextSetterFormat(monster.Defense);
  m_apText.ExecTextSetterFormat(monster.Ap);
}

void UIEvolveBaseMonsterView::UpdateLevel(int level, int maxLevel) {
  // Level 30 of 50 gives a red "Lv.30/" followed by 50; level 50 of 50 is uncoloured and shows the
  // icon.
  m_levelLabel->SetText(Format(level < maxLevel ? "[ff0000]Lv.{0:0}[-]/" : "Lv.{0:0}/", level));
  m_levelMaxLabel->SetText(std::to_string(maxLevel));
  m_levelMaxIcon->SetActive(level >= maxLevel);
}

}  // namespace fk
