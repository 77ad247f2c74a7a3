#pragma once

#include <vector>

#include "app/core/singleton.h"
#include "engine/rig/skeleton_animation.h"

namespace fk {

class UIIcon;

// Passes the events of the block-clear animation on.
class BlockClearEvents : public Component {
  FK_TYPE(BlockClearEvents);

 public:
  Event<> onBlackBgFadeIn;
  Event<> onBeginFadeOut;
  Event<> onComplete;

 private:
  void OnBlackBgFadeIn() { onBlackBgFadeIn(); }
  void OnBeginFadeOut() { onBeginFadeOut(); }
  void Complete() { onComplete(); }
};

// The celebration of a completed block, with a title, a jingle and the block's first rewards.
class BlockClear : public MonoSceneSingleton<BlockClear> {
  FK_TYPE(BlockClear);

 public:
  static constexpr size_t MAX_REWARD_DISPLAYED = 3;

  void Play() { m_fadeinObject->SetActive(true); }

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void EnableEffects(bool isEnabled);
  void InitRewardIcons();
  void OnFadeIn();
  void OnBeginFadeOut() { FadeRewardIcons(1, 0, m_itemFadeOutDuration); }
  void OnEffectComplete();
  void FadeRewardIcons(float from, float to, float seconds);
  Routine PlaySeq();

  Ref<SkeletonAnimation> m_textSkeleAnimation;
  std::vector<Ref<Node>> m_effects;
  Ref<Node> m_fadeinObject;
  Ref<BlockClearEvents> m_blockClearEventTrigger;
  std::vector<Ref<Node>> m_item_borders;
  Ref<Panel> m_rewardIconParent;
  Ref<Node> m_rewardItemBg;
  std::vector<Ref<UIIcon>> m_rewardIcons;
  float m_itemFadeInDuration = 1.3f;
  float m_itemFadeOutDuration = 0.5f;

  // From the animated background to the icons, which ride along with it.
  Vec2 m_iconOffset;
};

}  // namespace fk
