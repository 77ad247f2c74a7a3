/*
 * Finds the row for an influence in a component's table and applies its sprite name or colour. Two
 * components do this when called, the emblem whenever it is enabled, with the influence of the
 * player's own model.
 */
#include "ui/framework/widgets/influence_widgets.h"

#include "model/account/user_model.h"

namespace fk {

FK_COMPONENT(UISwichSpriteNameByInfluence, Component) { FK_FIELDS(m_targetSprite, m_influenceSprites); }
FK_COMPONENT(UISwitchWidgetColorByInfluence, Component) { FK_FIELDS(m_targetWidget, m_influenceColors); }
FK_COMPONENT(UIInfluenceEmblem, Component) { FK_FIELDS(m_spriteNames); }

void UISwichSpriteNameByInfluence::SwitchSpriteName(int influenceId) {
  // Without a target from the template, the node's own sprite is looked up on first use and kept.
  if (!m_targetSprite) m_targetSprite = GetNode()->Get<Sprite>();
  SetSpriteByEnum(m_targetSprite, m_influenceSprites, static_cast<eInfluenceType>(influenceId));
}

void UISwitchWidgetColorByInfluence::SwitchColor(eInfluenceType influence) {
  if (!m_targetWidget) m_targetWidget = GetNode()->Get<Widget>();
  const InfluenceColor* row = FindEnumRow(m_influenceColors, influence);
  // Without a row or a widget, the colour stays as it was.
  if (m_targetWidget && row) m_targetWidget->SetColor(row->Color);
}

void UIInfluenceEmblem::OnEnable() {
  const auto influence = static_cast<eInfluenceType>(UserModel::GetModel()->Self()->InfluenceId);
  SetSpriteByEnum(GetNode()->Get<Sprite>(), m_spriteNames, influence);
}

void UIUtility::SafeSwitchSpriteName(UISwichSpriteNameByInfluence* switchSprite, int influence) {
  if (switchSprite) switchSprite->SwitchSpriteName(influence);
}

void UIUtility::SafeSwitchSpriteName(UISwichSpriteNameByInfluence* switchSprite, eInfluenceType influence) {
  // The cast selects the int overload, which does the work; without it this function would call
  // itself.
  SafeSwitchSpriteName(switchSprite, static_cast<int>(influence));
}

}  // namespace fk
