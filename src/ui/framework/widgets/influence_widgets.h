/*
 * Declares components that turn an influence into a sprite or a colour, each with its own table of
 * rows. The switching components wait for a caller to pass the influence, while the emblem reads
 * the player's. In each table the first row with a matching key counts.
 */
#pragma once

#include "battle/protocol/enums.h"
#include "ui/framework/widgets/enum_tables.h"

namespace fk {

// Gives a sprite, by default its node's, the picture of an influence.
class UISwichSpriteNameByInfluence : public Component {
  FK_TYPE(UISwichSpriteNameByInfluence);

 public:
  using InfluenceSpriteName = EnumSpriteName<eInfluenceType>;

  // The number is cast to the enumeration without a range check; one that has no row leaves the
  // sprite unchanged.
  void SwitchSpriteName(int influenceId);

 private:
  // May be left unset in the template: the first switch then fills it in from the node.
  Ref<Sprite> m_targetSprite;
  // Only the keys are set here. The names are a matter for the template, which can give the rows
  // as KEY:NAME.
  std::vector<InfluenceSpriteName> m_influenceSprites = {{eInfluenceType::eNULL},
                                                         {eInfluenceType::eRED},
                                                         {eInfluenceType::eBLUE},
                                                         {eInfluenceType::eGREEN},
                                                         {eInfluenceType::eBLACK}};
};

// Gives a widget, by default its node's, the colour of an influence.
class UISwitchWidgetColorByInfluence : public Component {
  FK_TYPE(UISwitchWidgetColorByInfluence);

 public:
  using InfluenceColor = EnumColor<eInfluenceType>;

  void SwitchColor(eInfluenceType influence);

 private:
  Ref<Widget> m_targetWidget;
  // These rows have keys but no colours of their own. SwitchColor tests only whether a row exists,
  // so a matching row is applied even if the template gave it no colour.
  std::vector<InfluenceColor> m_influenceColors = {{eInfluenceType::eNULL},
                                                   {eInfluenceType::eRED},
                                                   {eInfluenceType::eBLUE},
                                                   {eInfluenceType::eGREEN},
                                                   {eInfluenceType::eBLACK}};
};

// Shows the player's emblem in its node's sprite, each time it is enabled.
class UIInfluenceEmblem : public Component {
  FK_TYPE(UIInfluenceEmblem);

 public:
  using EmblemSpriteName = EnumSpriteName<eInfluenceType>;

 private:
  // A change of the player's influence while this is enabled shows only after the next enabling.
  void OnEnable() override;

  // These defaults carry sprite names, so the emblem needs no table from the template.
  std::vector<EmblemSpriteName> m_spriteNames = {{eInfluenceType::eNULL, ""},
                                                 {eInfluenceType::eRED, "red_emblem"},
                                                 {eInfluenceType::eBLUE, "blue_emblem"},
                                                 {eInfluenceType::eGREEN, "green_emblem"},
                                                 {eInfluenceType::eBLACK, "black_emblem"}};
};

namespace UIUtility {
// Both overloads do nothing when the component is null.
void SafeSwitchSpriteName(UISwichSpriteNameByInfluence* switchSprite, int influence);
void SafeSwitchSpriteName(UISwichSpriteNameByInfluence* switchSprite, eInfluenceType influence);
}  // namespace UIUtility

}  // namespace fk
