/*
 * Collects rewards and draws them as icons when UpdateUI runs. Adding or clearing rewards changes
 * only the stored list, so the screen keeps its old state until the next UpdateUI.
 */
#include "screens/shop/reward/ui_reward_view.h"

#include "app/util/format.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {

FK_COMPONENT(UIRewardView, Component) {
  FK_FIELDS(m_iconParentObject, m_messageLabel, m_itemLabel, m_iconPrefab, m_hasNumPrefab, m_iconSize);
}

void UIRewardView::AddRewardDatas(const std::vector<RewardData>& rewards) {
  m_iconDatas.insert(m_iconDatas.end(), rewards.begin(), rewards.end());
}

void UIRewardView::UpdateUI() {
  // UpdateUI runs from Start and from callers alike, so the old icons must go first or each run
  // would add a second set.
  m_iconParentObject->DestroyChildren();
  for (const RewardData& reward : m_iconDatas) AddIconView(reward);
  if (Grid* grid = m_iconParentObject->Get<Grid>()) grid->Reposition();

  m_messageLabel->SetText(m_messageText);
  if (m_itemLabel && !m_iconDatas.empty()) {
    m_itemLabel->SetText(Format("{0} x {1}", m_iconDatas.front().Name(), m_iconDatas.front().count));
  }
}

void UIRewardView::AddIconView(const RewardData& reward) {
  UIIcon* icon = m_iconPrefab->Instantiate<UIIcon>(m_iconParentObject);
  icon->SetSize(static_cast<int>(m_iconSize.y), static_cast<int>(m_iconSize.x));
  reward.ShowOn(*icon);
  // With an item label the count already stands in its line, so the icon gets none.
  if (m_itemLabel || reward.count < 2) return;
  m_hasNumPrefab->Instantiate(icon->GetNode())->Find("Label")->Get<Label>()->SetText(Format("x{0}", reward.count));
}

}  // namespace fk
