/*
 * Fills two matching views, one with the monster as it is and one with the species it will become,
 * inside a decision dialog.
 */
#include "screens/monster/evolution/confirm_evolution_window.h"

#include "screens/monster/portrait/monster_portrait.h"
#include "screens/monster/status/ui_monster_param.h"

namespace fk {

FK_COMPONENT(EvolutionSideView, Component) {
  FK_FIELDS(m_portrait, m_maxIcon, m_skillDetail, m_monsterNameText, m_levelText);
}

void EvolutionSideView::Show(const MonsterData& species, int level, int skillId) {
  m_portrait->SetModel(species.Id);
  m_monsterNameText.ExecTextSetterFormat(species.Name);
  m_levelText.ExecTextSetterFormat(level, species.MaxLevel);
  // At level 30 of 30 the icon shows; at 29 it is hidden.
  m_maxIcon->SetActive(level >= species.MaxLevel);
  m_skillDetail->SetSkill(skillId);
}

FK_COMPONENT(ConfirmEvolutionWindow, DecisionWindow) { FK_FIELDS(m_baseView, m_evolveView); }

void ConfirmEvolutionWindow::Open(const MonsterModelInfo& baseMonster, const MonsterData& evolveMonster) {
  UIBase::Open();
  // Without species data, the base side is left as it was.
  if (baseMonster.Master()) m_baseView->Show(*baseMonster.Master(), baseMonster.Level, baseMonster.SkillId);
  // The evolved side is shown at level 1 with the species' own skill, not the base monster's level
  // and skill.
  m_evolveView->Show(evolveMonster, 1, evolveMonster.MstSkillId);
}

}  // namespace fk
