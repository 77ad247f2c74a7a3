/*
 * Fills a calendar day with its reward icon, and tells the owner of a stamp effect through
 * onFinalizeEffect when the stamp's clip has ended.
 */
#include "screens/shop/login_bonus/login_bonus_parts.h"

#include "ui/framework/icons/ui_icon.h"
#include "ui/framework/loading/sound_load_monitor.h"

namespace fk {

FK_COMPONENT(UILoginBonusRewardIcon, Component) {
  FK_FIELDS(daysLabel, itemNumLabel, stampSprite, m_iconParent, m_iconSize, m_iconPrefab);
}

FK_COMPONENT(LoginStampEffect, Component) {
  FK_FIELDS(m_soundLoader);
  FK_HANDLERS(AnimEvent_FinalizeEffect);
}

void UILoginBonusRewardIcon::SetIcon(const RewardData& reward) {
  // Removes the icon of an earlier call, so that repeated calls don't stack icons.
  ClearIcon();
  UIIcon* icon = m_iconPrefab->Instantiate<UIIcon>(m_iconParent);
  reward.ShowOn(*icon);
  // SetSize() takes the height first, hence y before x.
  icon->SetSize(static_cast<int>(m_iconSize.y), static_cast<int>(m_iconSize.x));
}

void LoginStampEffect::Start() { m_soundLoader->LoadSounds(nullptr, nullptr); }

void LoginStampEffect::AnimEvent_FinalizeEffect() {
  Log::Info("LoginStampEffect.AnimEvent_FinalizeEffect()");
  onFinalizeEffect();
}

}  // namespace fk
