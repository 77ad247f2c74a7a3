/*
 * Shows one detail panel in a grid for each skill it is given, and destroys its node after
 * closing.
 */
#include "screens/monster/evolution/evolve_skill_detail_window.h"

#include "screens/monster/status/ui_monster_param.h"

namespace fk {

FK_COMPONENT(EvolveSkillDetailWindow, UIBase) {
  FK_FIELDS(m_grid, m_skillPrefab);
  FK_HANDLERS(OnClickOkButton);
}

void EvolveSkillDetailWindow::Open(const std::vector<std::shared_ptr<SkillData>>& skills) {
  UIBase::Open();
  OnClosedAction += Bind(this, [this] { GetNode()->Destroy(); });
  // Whatever the grid already holds goes first, so only the given skills appear.
  m_grid->GetNode()->DestroyChildren();
  for (const auto& skill : skills) {
    if (skill) m_skillPrefab->Instantiate<UISkillDetail>(m_grid->GetNode())->SetSkill(skill->Id);
  }
  m_grid->Reposition();
}

}  // namespace fk
