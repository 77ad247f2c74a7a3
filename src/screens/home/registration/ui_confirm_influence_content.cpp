/*
 * Fills a grid with the icons of a fixed list of monsters, and opens a monster's status on a long
 * press, shown with this content's influence.
 */
#include "screens/home/registration/ui_confirm_influence_content.h"

#include "screens/monster/status/ui_monster_status.h"

namespace fk {

FK_COMPONENT(UIConfirmInfluenceContent, Component) {
  FK_FIELDS(m_monsterIds, m_monsterIconPrefab, m_monsterIconGrid, m_influenceType);
}

void UIConfirmInfluenceContent::Initialize() {
  // Existing icons are not removed, so each further call would add another full set.
  for (const int id : m_monsterIds) {
    auto* icon = m_monsterIconPrefab->Instantiate<UIClickableIcon>(m_monsterIconGrid->GetNode());
    icon->OnLongPressAction += Bind(this, &UIConfirmInfluenceContent::OnLongPressMonsterIcon);
    icon->SetIcon(MonsterMasterModel::GetModel()->GetData(id));
  }
  m_monsterIconGrid->Reposition();
}

void UIConfirmInfluenceContent::OnLongPressMonsterIcon(UIClickableIcon* icon) {
  // An icon without monster data ignores the press.
  if (icon->MonsterData()) UIMonsterStatus::Show(*icon->MonsterData(), m_influenceType);
}

}  // namespace fk
