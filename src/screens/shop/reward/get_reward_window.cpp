/*
 * Fills the reward window before it opens, sending a single reward to one view and two or more to
 * the other, with the tab switched to match.
 */
#include "screens/shop/reward/get_reward_window.h"

namespace fk {

FK_COMPONENT(GetRewardWindow, UIBase) {
  FK_FIELDS(m_titleLabel, m_buttonLabel, m_switchTab, m_singleItemView, m_multipleItemView);
  FK_HANDLERS(OnClickClose);
}

void GetRewardWindow::SetReward(const std::string& titleText, const std::string& messageText,
                                const std::string& buttonText, const std::vector<RewardData>& rewards) {
  const bool isMultiple = rewards.size() > 1;
  m_switchTab->UpdateTabContents(isMultiple);
  if (rewards.empty()) return Log::Error("報酬データが設定されていません");

  UIRewardView* view = isMultiple ? m_multipleItemView : m_singleItemView;
  // The view appends what it is given, so rewards from an earlier call would show again without
  // this.
  view->ClearRewardData();
  view->AddRewardDatas(rewards);
  view->SetMessageText(messageText);
  view->UpdateUI();
  if (!titleText.empty()) m_titleLabel->SetText(titleText);
  if (!buttonText.empty()) m_buttonLabel->SetText(buttonText);
}

}  // namespace fk
