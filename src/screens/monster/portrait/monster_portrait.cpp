/*
 * Draws a monster in three steps that build on each other: SetModel sets the rig, SetSpecies adds
 * the frame and two badges from master data, and SetMonster adds the favourite mark.
 */
#include "screens/monster/portrait/monster_portrait.h"

#include "app/widgets/ui_utility.h"
#include "screens/monster/status/ui_monster_param_base.h"
#include "ui/framework/rig/ui_rig_model_view.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

namespace {

// The number behind the value goes into the sprite's name, so renumbering such an enum would pick
// other sprites.
void ShowBadge(Sprite* sprite, const char* nameFormat, auto value) {
  UIUtility::SetSpriteName(sprite, Format(nameFormat, static_cast<int>(value)));
}

}  // namespace

FK_COMPONENT(MonsterPortrait, Component) {
  FK_FIELDS(m_monsterRig, m_monsterFrame, m_attributeIcon, m_typeIcon, m_favoriteIcon);
}

void MonsterPortrait::SetModel(int masterId) { m_monsterRig->SetMonsterModel(masterId); }

void MonsterPortrait::SetSpecies(const MonsterData& species) {
  SetModel(species.Id);
  if (m_monsterFrame) m_monsterFrame->UpdateTabContents(species.PowerupTimeType == ApiDefine::PowerUpTimeType::Night);
  ShowBadge(m_attributeIcon, UIMonsterParamBase::AttributeSpriteNameFormat, species.Attribute);
  ShowBadge(m_typeIcon, UIMonsterParamBase::TypeSpriteNameFormat, species.Type);
}

void MonsterPortrait::SetMonster(const MonsterModelInfo& monster) {
  // Without master data the rig, the frame and the two species badges keep what they showed
  // before; the favourite mark is still updated.
  if (monster.Master()) SetSpecies(*monster.Master());
  UIUtility::SetActive(m_favoriteIcon, monster.IsFavorite());
  if (monster.IsFavorite())
    ShowBadge(m_favoriteIcon, UIMonsterParamBase::FavoriteSpriteNameFormat, monster.FavoriteType);
}

}  // namespace fk
