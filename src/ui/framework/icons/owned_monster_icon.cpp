/*
 * Shows a monster as an icon with its HP, favourite mark and availability. ShowMonster sets all of
 * it and clears the selection; Update then refreshes the availability each frame while BoxFlag is
 * set.
 */
#include "ui/framework/icons/owned_monster_icon.h"

#include "app/widgets/ui_utility.h"

namespace fk {

FK_RECORD(ObjectByFavoriteType) {
  FK_PROPERTY("m_target", Target);
  FK_PROPERTY("m_type", FavoriteType);
}

FK_COMPONENT(OwnedMonsterIcon, Component) {
  FK_FIELDS(m_icon, m_unplayableIcon, m_paramLabel, m_selectionObj, m_inBattleObj, m_recoverHpObj,
            m_favoriteObjectList);
}

void OwnedMonsterIcon::SetSelection(bool isSelected) { UIUtility::SetActive(m_selectionObj, isSelected); }

void OwnedMonsterIcon::SwitchFavoriteIcon() {
  if (!m_monsterInfo) return;
  for (const ObjectByFavoriteType& mark : m_favoriteObjectList) {
    // Marks that do not match are switched off in the same pass, so the previous type's mark goes
    // out.
    UIUtility::SetActive(mark.Target, mark.FavoriteType == m_monsterInfo->FavoriteType);
  }
}

void OwnedMonsterIcon::ShowMonster(MonsterModelInfoPtr monster) {
  m_monsterInfo = std::move(monster);
  m_icon->SetIcon(m_monsterInfo->Master());
  // Both icons get the same picture, the second greyed, and UpdateHp shows one of them at a time.
  m_unplayableIcon->SetIcon(m_monsterInfo->Master());
  if (Sprite* picture = m_unplayableIcon->IconSprite()) picture->SetGrey(true);
  UIUtility::SetLabel(m_paramLabel, m_monsterInfo->CurrentHp());
  SwitchFavoriteIcon();
  UpdateHp();
  SetSelection(false);
}

// Needs m_monsterInfo to be set. With BoxFlag set and CanPlace false, the recovery object and the
// grey icon show; with BoxFlag clear, the in-battle object shows and the recovery object does not.
void OwnedMonsterIcon::UpdateHp() {
  const bool canPlace = m_monsterInfo->CanPlace();
  UIUtility::SetActive(m_inBattleObj, !m_monsterInfo->BoxFlag);
  UIUtility::SetActive(m_recoverHpObj, m_monsterInfo->BoxFlag && !canPlace);
  UIUtility::SetActive(m_icon, canPlace);
  UIUtility::SetActive(m_unplayableIcon, !canPlace);
}

void OwnedMonsterIcon::Update() {
  if (m_monsterInfo && m_monsterInfo->BoxFlag) UpdateHp();
}

}  // namespace fk
