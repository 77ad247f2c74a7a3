/*
 * Fills a monster's box cell and, in a second component, the label that counts down its HP
 * recovery. SetIcon hands the monster to the base class, whose HP updates come back through
 * UpdateHp to move the gauge; the countdown polls the cell's monster each frame.
 */
#include "ui/framework/icons/ui_field_monster_box_icon.h"

namespace fk {

FK_COMPONENT(UIFieldMonsterBoxIcon, OwnedMonsterIcon) {
  FK_FIELDS(m_hpGauge, m_hpBarSprite);
  FK_HANDLERS(OnPressMonster, OnClickMonster, OnLongPressMonster);
}

FK_COMPONENT(UIBoxIconHpRecoverTime, Component) { FK_FIELDS(m_boxIcon, m_remainingSecFormat, m_remainingMinFormat); }

void UIFieldMonsterBoxIcon::SetIcon(MonsterModelInfoPtr monster, int influenceId) {
  if (!monster) return;
  // Influence 3 selects the sprite HP_bar_3.
  UIUtility::SetSpriteName(m_hpBarSprite, Format(HP_BAR_SPRITE_NAME, influenceId));
  ShowMonster(std::move(monster));
}

void UIFieldMonsterBoxIcon::UpdateHp() {
  UIUtility::SetGauge(m_hpGauge, MonsterInfo()->CurrentHpRate(), true);
  OwnedMonsterIcon::UpdateHp();
}

void UIBoxIconHpRecoverTime::Update() {
  if (!m_boxIcon || !m_boxIcon->MonsterInfo()) return;
  const int seconds = m_boxIcon->MonsterInfo()->HpRecoveryRemainingSec();
  // The label is written only when the second changes, not each frame.
  if (std::exchange(m_hpRecoveryTimeRemaining, seconds) == seconds) return;
  const int minutes = seconds / 60;
  // 59 seconds use the seconds format; 3725 seconds are 62 minutes and fill the other with 1 and
  // 2, dropping the odd seconds.
  UIUtility::SetLabel(GetNode()->Get<Label>(), minutes < 1 ? Format(m_remainingSecFormat, seconds)
                                                           : Format(m_remainingMinFormat, minutes / 60, minutes % 60));
}

}  // namespace fk
