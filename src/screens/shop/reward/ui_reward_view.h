#pragma once

#include <vector>

#include "engine/api.h"
#include "screens/shop/reward/reward_data.h"

namespace fk {

// Shows rewards as icons under a message: with a line that names the first, or else with a count on each.
class UIRewardView : public Component {
  FK_TYPE(UIRewardView);

 public:
  const std::string& MessageText() const { return m_messageText; }
  void SetMessageText(std::string text) { m_messageText = std::move(text); }
  Vec2 IconSize() const { return m_iconSize; }
  void SetIconSize(Vec2 size) { m_iconSize = size; }

  void AddRewardData(const RewardData& reward) { m_iconDatas.push_back(reward); }
  void AddRewardData(ApiDefine::PresentType presentType, int id, int count) { AddRewardData({presentType, id, count}); }
  void AddRewardDatas(const std::vector<RewardData>& rewards);
  void ClearRewardData() { m_iconDatas.clear(); }
  void UpdateUI();

 private:
  void Start() override { UpdateUI(); }
  void AddIconView(const RewardData& reward);

  Ref<Node> m_iconParentObject;
  Ref<Label> m_messageLabel, m_itemLabel;
  TemplatePtr m_iconPrefab, m_hasNumPrefab;
  Vec2 m_iconSize{75, 75};
  std::string m_messageText = "以下プレゼントを受け取りました";
  std::vector<RewardData> m_iconDatas;
};

}  // namespace fk
