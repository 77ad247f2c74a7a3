/*
 * Shows and hides a numbered plate by scaling it in a routine. Show stops running routines first,
 * since a hide still in progress would switch the node off at its end.
 */
#include "screens/monster/selection/selection_badge.h"

namespace fk {

FK_COMPONENT(SelectionBadge, Component) { FK_FIELDS(m_numberLabel, m_plate, m_selectBadgeAnimation); }

void SelectionBadge::Show(int number, bool isAnimation) {
  StopAllRoutines();
  GetNode()->SetActive(true);
  m_numberLabel->SetText(std::to_string(number));
  SetScale(isAnimation ? 0 : 1);
  if (isAnimation) StartRoutine(m_selectBadgeAnimation.StartAnimation(Bind(this, &SelectionBadge::SetScale)));
}

void SelectionBadge::Hide(bool isAnimation) {
  // Without animation, or when the badge is not active in the hierarchy, it is switched off at
  // once.
  if (!isAnimation || !GetNode()->IsActiveInHierarchy()) return GetNode()->SetActive(false);
  StopAllRoutines();
  StartRoutine(m_selectBadgeAnimation.StartAnimationReverse(Bind(this, &SelectionBadge::SetScale),
                                                            Bind(this, [this] { GetNode()->SetActive(false); })));
}

}  // namespace fk
