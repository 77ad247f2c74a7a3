#pragma once

#include "engine/api.h"
#include "screens/shop/reward/reward_data.h"

namespace fk {

class SoundLoadMonitor;

// One day of the login calendar.
class UILoginBonusRewardIcon : public Component {
  FK_TYPE(UILoginBonusRewardIcon);

 public:
  void SetIcon(const RewardData& reward);
  void ClearIcon() { m_iconParent->DestroyChildren(); }

  // The day, counted from 0.
  int index = 0;
  Ref<Label> daysLabel, itemNumLabel;
  Ref<Sprite> stampSprite;

 private:
  Ref<Node> m_iconParent;
  Vec2 m_iconSize{91, 91};
  TemplatePtr m_iconPrefab;
};

// A stamp coming down, whose clip reports its end.
class LoginStampEffect : public Component {
  FK_TYPE(LoginStampEffect);

 public:
  Action onFinalizeEffect;

 private:
  void Start() override;
  void AnimEvent_FinalizeEffect();

  Ref<SoundLoadMonitor> m_soundLoader;
};

}  // namespace fk
