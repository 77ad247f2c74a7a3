#pragma once

#include "screens/shop/reward/ui_reward_view.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Tells the player what they have received. Call SetReward, and then Open.
class GetRewardWindow : public UIBase {
  FK_TYPE(GetRewardWindow);

 public:
  // An empty title or button text keeps the one that is there.
  void SetReward(const std::string& titleText, const std::string& messageText, const std::string& buttonText,
                 const std::vector<RewardData>& rewards);
  void SetReward(const std::string& messageText, const std::vector<RewardData>& rewards) {
    SetReward("獲得報酬", messageText, "ＯＫ", rewards);
  }

 private:
  void OnClickClose() { Close(); }

  Ref<Label> m_titleLabel, m_buttonLabel;
  Ref<UITabContents> m_switchTab;
  Ref<UIRewardView> m_singleItemView, m_multipleItemView;
};

}  // namespace fk
