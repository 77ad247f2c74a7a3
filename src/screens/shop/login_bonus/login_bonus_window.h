/*
 * Declares a window that holds the data of two login campaigns and one serial task that plays
 * them. Open() fills the data, the view methods draw from it, and the routines and popup tasks
 * become steps of m_effectTask.
 */
#pragma once

#include "app/tasks/serial_task.h"
#include "model/account/login_bonus_model.h"
#include "model/master/login_campaign_master_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UILoginBonusRewardIcon;

// The login calendar and the streak. It stamps today, shows the rewards, and then destroys itself; a tap skips a step.
class LoginBonusWindow : public UIBase {
  FK_TYPE(LoginBonusWindow);

 public:
  void Open() override;
  // Finds the icon by its day, counted from 0, and gives null if no row has that day.
  UILoginBonusRewardIcon* GetLoginBonusRewardIcon(int index) const;

 private:
  void InitUI();
  void UpdateRewardList();
  void UpdateRewardIcon(UILoginBonusRewardIcon& icon, const LoginCampaignRewardData& row);
  void UpdateStreakLoginBonusView();
  UILoginBonusRewardIcon* TodaysIcon() const;

  void StartEffect();
  void CreateEffectTask();
  Routine PushNormalStamp();
  Routine PushStreakStamp();
  CallbackTask RewardPopupTask(const std::vector<LoginBonusModelInfo>& entries, int messageKey);
  void OnEndEffectTask();

  // Ends the current step early. Its finalizer, if it has one, still puts the stamp in place.
  void NextPhase() { m_effectTask.ForceNextTask(); }
  void OnClickLoginWindow() { NextPhase(); }
  void DebugStartEffect();

  Ref<Grid> m_rewardGrid;
  Ref<Node> m_streakArea;
  Ref<Sprite> m_streakLoginBonusStamp;
  TemplatePtr m_rewardIconPrefab, m_normalStampPrefab, m_streakStampPrefab;
  // The first two are pointed at the labels of each day icon in turn.
  TextSetterData m_normalBonusDaysText, m_normalBonusNumText, m_streakBonusDescText, m_streakBonusItemText;
  Define::Sound m_getItemSe = Define::Sound::LoginBonusGetItem;
  float m_waitPushNormalStamp = 1;
  float m_waitPushStreakStamp = 0.5f;
  float m_waitBeforeRewardDialog = 1;

  SerialTask m_effectTask{"演出タスク"};
  // Empty when the model has no info for that campaign; the drawing code checks for this.
  std::optional<LoginBonusModelInfo> m_normalLoginBonusInfo, m_streakLoginBonusInfo;
  std::vector<LoginCampaignRewardData> m_normalLoginBonusRewards, m_streakLoginBonusRewards;
};

}  // namespace fk
