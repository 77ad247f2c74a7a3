/*
 * Keeps the badge in step with the model's unreceived count while enabled, and hides it at zero.
 */
#include "screens/home/frame/ui_present_badge.h"

#include "model/item/present_model.h"

namespace fk {

FK_COMPONENT(UIPresentBadge, Component) { FK_FIELDS(m_badgeRoot, m_numLabel, m_viewMaxNum); }

void UIPresentBadge::OnEnable() {
  PresentModel::GetModel()->OnChangeUnreceivedPresentNum += Bind(&m_subscription, [this] { UpdateNum(); });
  UpdateNum();
}

void UIPresentBadge::UpdateNum() {
  const int count = PresentModel::GetModel()->UnreceivedPresentNum();
  m_badgeRoot->SetActive(count > 0);
  // With the default limit of 99, 99 is shown as a number and 100 as "!".
  m_numLabel->SetText(count > m_viewMaxNum ? "!" : std::to_string(count));
}

}  // namespace fk
