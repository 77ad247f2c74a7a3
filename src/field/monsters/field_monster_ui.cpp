/*
 * Shows a monster's HP and emblem, and moves with its view. The shown HP is kept apart from the
 * record, so that SetHp can lower it step by step; UpdateHP brings the two together.
 */
#include "field/monsters/field_monster_ui.h"

#include "engine/api.h"
#include "field/monsters/field_monster_view.h"

namespace fk {

FK_COMPONENT(FieldMonsterUI, Component) { FK_FIELDS(hpSlider, hpBar, m_emblem, m_actionTimerView); }

void FieldMonsterUI::AnchorToMonsterModel(FieldMonsterView* mView) { m_mView = mView; }

void FieldMonsterUI::LateUpdate() {
  if (m_mView) GetNode()->SetWorldPosition(m_mView->GetNode()->WorldPosition());
}

void FieldMonsterUI::UpdateSpriteNames(eInfluenceType influence) {
  hpBar->SetSpriteName(fmt::format("HP_bar_{}", static_cast<int>(influence)));
  m_emblem->SetSpriteName(fmt::format("smallemblem_{}", static_cast<int>(influence)));
}

void FieldMonsterUI::DisplayHpBar(bool isDisplay) { hpSlider->GetNode()->SetActive(isDisplay); }

void FieldMonsterUI::SetHp(uint32_t currHp, uint32_t maxHp) {
  // At least 1, because both SetHp and hp() divide by it.
  m_shownMaxHp = std::max(maxHp, 1u);
  m_shownHp = std::min(currHp, m_shownMaxHp);
  hpSlider->SetValue(static_cast<float>(m_shownHp) / static_cast<float>(m_shownMaxHp));
}

void FieldMonsterUI::UpdateHP() { SetHp(m_mView->info->Hp, m_mView->info->Maxhp); }

uint32_t FieldMonsterUI::hp() const {
  // Scales to the record's present maximum: 50 shown of 100 becomes 60 if the maximum is now 120.
  // The product needs 64 bits.
  return static_cast<uint32_t>(uint64_t{m_shownHp} * m_mView->info->Maxhp / m_shownMaxHp);
}

}  // namespace fk
