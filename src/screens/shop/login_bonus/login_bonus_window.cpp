/*
 * Runs the login bonus as a chain of steps. Open() reads the normal and the streak campaign,
 * StartEffect() draws both, and CreateEffectTask() queues the stamps, a pause and the reward
 * popups. A step ends when its routine finishes or its callback is called, and the serial task
 * then starts the next. After the last one OnEndEffectTask() removes the login bonus data and
 * closes the window, which destroys its node.
 */
#include "screens/shop/login_bonus/login_bonus_window.h"

#include "screens/shop/login_bonus/login_bonus_parts.h"
#include "screens/shop/login_bonus/streak_progress.h"
#include "screens/shop/reward/get_reward_window.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

constexpr int kPopupTexts = 310;
// Keys without a value follow the one before: kButton is 2 and kStreakMessage is 101.
enum TextKey { kTitle = 1, kButton, kNormalMessage = 100, kStreakMessage };

// From a row of a campaign, or from what a login granted.
RewardData ToReward(const auto& record) {
  return {static_cast<ApiDefine::PresentType>(record.RewardType), record.RewardId, record.RewardNum};
}

void ShowStamp(Sprite* stamp) {
  if (!stamp) return;
  stamp->SetAlpha(1);
  stamp->GetNode()->SetActive(true);
}

// Waits until the clip's last event calls onFinalizeEffect, which sets the flag. The clip of the
// prefab must therefore contain that event, or the step lasts until it is skipped.
Routine PlayStamp(TemplatePtr prefab, Node* parent) {
  const Flag done;
  prefab->Instantiate<LoginStampEffect>(parent)->onFinalizeEffect = done.Setter();
  co_await done;
}

Routine Pause(float seconds) { co_await Seconds(seconds); }

}  // namespace

FK_COMPONENT(LoginBonusWindow, UIBase) {
  FK_FIELDS(m_rewardGrid, m_streakArea, m_streakLoginBonusStamp, m_rewardIconPrefab, m_normalStampPrefab,
            m_streakStampPrefab);
  FK_FIELDS(m_normalBonusDaysText, m_normalBonusNumText, m_streakBonusDescText, m_streakBonusItemText);
  FK_FIELDS(m_getItemSe, m_waitPushNormalStamp, m_waitPushStreakStamp, m_waitBeforeRewardDialog);
  FK_HANDLERS(OnClickLoginWindow, DebugStartEffect);
}

void LoginBonusWindow::Open() {
  UIBase::Open();
  const auto bonuses = LoginBonusModel::GetModel();
  const auto campaigns = LoginCampaignRewardMasterModel::GetModel();
  const int normalId = bonuses->GetNormalLoginBonusCampaignId(), streakId = bonuses->GetStreakLoginBonusCampaignId();
  m_normalLoginBonusInfo = bonuses->GetLoginBonusInfoByCampaignId(normalId);
  m_streakLoginBonusInfo = bonuses->GetLoginBonusInfoByCampaignId(streakId);
  m_normalLoginBonusRewards = campaigns->GetDataList(normalId);
  m_streakLoginBonusRewards = campaigns->GetDataList(streakId);
  StartEffect();
  OnClosedAction += Bind(this, [this] { GetNode()->Destroy(); });
}

void LoginBonusWindow::DebugStartEffect() {
  // The running chain is stopped first, so that its remaining steps don't mix with the new ones.
  m_effectTask.InterruptTask();
  StartEffect();
}

void LoginBonusWindow::StartEffect() {
  // The steps look up today's icon and check whether the streak area is shown, so the view has to
  // be built before them.
  InitUI();
  CreateEffectTask();
  m_effectTask.ExecTask(this, Bind(this, &LoginBonusWindow::OnEndEffectTask));
}

void LoginBonusWindow::InitUI() {
  UpdateRewardList();
  UpdateStreakLoginBonusView();
  // Hidden again on each start, because an earlier run may have left the stamp showing.
  m_streakLoginBonusStamp->GetNode()->SetActive(false);
}

void LoginBonusWindow::UpdateRewardList() {
  m_rewardGrid->GetNode()->DestroyChildren();
  for (const LoginCampaignRewardData& row : m_normalLoginBonusRewards) {
    UpdateRewardIcon(*m_rewardIconPrefab->Instantiate<UILoginBonusRewardIcon>(m_rewardGrid->GetNode()), row);
  }
  m_rewardGrid->Reposition();
}

void LoginBonusWindow::UpdateRewardIcon(UILoginBonusRewardIcon& icon, const LoginCampaignRewardData& row) {
  icon.index = row.Counter;
  // One text setter serves the labels of all days, so its target must be changed before each use.
  m_normalBonusDaysText.target = icon.daysLabel->GetNode();
  // Counters start at 0 and the player sees days from 1, so row 0 reads as day 1. The sum is made
  // in 64 bits and can't overflow.
  m_normalBonusDaysText.ExecTextSetterFormat(int64_t{row.Counter} + 1);
  // Marks the days before today. With a Counter of 3, rows 0, 1 and 2 are stamped, while row 3 is
  // today and gets its stamp from the effect.
  icon.stampSprite->GetNode()->SetActive(m_normalLoginBonusInfo && row.Counter < m_normalLoginBonusInfo->Counter);
  icon.SetIcon(ToReward(row));
  m_normalBonusNumText.target = icon.itemNumLabel->GetNode();
  m_normalBonusNumText.ExecTextSetterFormat(row.RewardNum);
  icon.itemNumLabel->GetNode()->SetActive(row.RewardNum > 1);
}

void LoginBonusWindow::UpdateStreakLoginBonusView() {
  // StreakProgress::Of() needs at least one row, so an empty campaign hides the area and returns
  // before the call.
  const bool hasStreak = m_streakLoginBonusInfo && !m_streakLoginBonusRewards.empty();
  m_streakArea->SetActive(hasStreak);
  if (!hasStreak) return;

  const int streakDays = m_streakLoginBonusInfo->Counter;
  const StreakProgress progress = StreakProgress::Of(streakDays, m_streakLoginBonusRewards);
  m_streakBonusDescText.ExecTextSetterFormat(int64_t{streakDays} + 1, int64_t{progress.nextDay} + 1);
  if (!progress.reward) Log::Error("rewardがnull");
  // Past the last reward there is none to show, and the amount falls back to 0.
  m_streakBonusItemText.ExecTextSetterFormat("カラーストーン", progress.reward ? progress.reward->RewardNum : 0);
}

UILoginBonusRewardIcon* LoginBonusWindow::GetLoginBonusRewardIcon(int index) const {
  for (UILoginBonusRewardIcon* icon : m_rewardGrid->GetNode()->GetAllInChildren<UILoginBonusRewardIcon>()) {
    if (icon->index == index) return icon;
  }
  return nullptr;
}

UILoginBonusRewardIcon* LoginBonusWindow::TodaysIcon() const {
  return m_normalLoginBonusInfo ? GetLoginBonusRewardIcon(m_normalLoginBonusInfo->Counter) : nullptr;
}

// The finalizers show the stamps, so that a skipped one is there too.
void LoginBonusWindow::CreateEffectTask() {
  const auto bonuses = LoginBonusModel::GetModel();
  // Read once, so that the streak's stamp and its popup are either both queued or both left out.
  const bool isStreakDue = bonuses->CheckStreakLoginBonus();
  m_effectTask.ClearTask();
  m_effectTask.SetIsDebugLog(true);
  m_effectTask.AddTask("通常ログインスタンプ押印", PushNormalStamp(), Bind(this, [this] {
                         if (const UILoginBonusRewardIcon* icon = TodaysIcon()) ShowStamp(icon->stampSprite);
                       }));
  if (isStreakDue) {
    m_effectTask.AddTask("連続ログインスタンプ押印", PushStreakStamp(),
                         Bind(this, [this] { ShowStamp(m_streakLoginBonusStamp); }));
  }
  m_effectTask.AddTask("報酬表示前ウェイト", Pause(m_waitBeforeRewardDialog));
  m_effectTask.AddTask("通常ログイン報酬獲得", RewardPopupTask(bonuses->GetNormalLoginBonusRewards(), kNormalMessage));
  if (isStreakDue) {
    m_effectTask.AddTask("連続ログイン報酬獲得",
                         RewardPopupTask(bonuses->GetStreakLoginBonusRewards(), kStreakMessage));
  }
}

Routine LoginBonusWindow::PushNormalStamp() {
  const Ref<UILoginBonusRewardIcon> icon = TodaysIcon();
  // Without normal bonus info, or without a row for today, the step ends at once and the chain
  // goes on.
  if (!icon) co_return;
  co_await Seconds(m_waitPushNormalStamp);
  co_await PlayStamp(m_normalStampPrefab, icon->GetNode());
}

// In a hidden area the stamp's clip would never end.
Routine LoginBonusWindow::PushStreakStamp() {
  if (!m_streakArea->IsActiveSelf()) co_return;
  co_await Seconds(m_waitPushStreakStamp);
  // The effect goes under the stamp's parent, because InitUI() has made the stamp's own node
  // inactive and a clip beneath it would not run.
  co_await PlayStamp(m_streakStampPrefab, m_streakLoginBonusStamp->GetNode()->Parent());
}

CallbackTask LoginBonusWindow::RewardPopupTask(const std::vector<LoginBonusModelInfo>& entries, int messageKey) {
  // Uses the first entry that carries a reward. The reward is copied into the task, so the entries
  // needn't outlive this call.
  const auto granted = std::ranges::find_if(entries, [](const auto& entry) { return entry.Reward.has_value(); });
  // With nothing granted the step reports its end at once; a task that never called done would
  // hold up the chain.
  if (granted == entries.end()) return [](Action done) { done(); };

  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): found for having a reward
  return Bind(this, [this, messageKey, reward = ToReward(*granted->Reward)](Action done) {
    const auto open = [=, this](GetRewardWindow* popup) {
      // If the popup could not be created, the chain moves on without it.
      if (!popup) return done();
      popup->SetReward(MasterText(kPopupTexts, kTitle), MasterText(kPopupTexts, messageKey),
                       MasterText(kPopupTexts, kButton), {reward});
      // The step lasts until the player closes the popup.
      popup->OnClosedAction += done;
      popup->Open();
      PlaySE(m_getItemSe);
    };
    UIManager::CreateUI<GetRewardWindow>(ResourceId::GetRewardWindow, Bind(this, open));
  });
}

void LoginBonusWindow::OnEndEffectTask() {
  LoginBonusModel::GetModel()->RemoveLoginBonusData();
  Close();
}

}  // namespace fk
