#pragma once

#include "model/item/present_model.h"
#include "ui/framework/rig/rig_model.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIIcon;

// What plays inside the opening of one present.
class UIOpenPresentContent : public Component {
 public:
  virtual void Init(const ReceivePresentInfo& info, Action onComplete) = 0;
  virtual void PlayAnimation(Action onComplete) = 0;

 protected:
  // Waits for as long as the data has not arrived.
  Routine LoadSkeletonData(std::string abName, std::string assetName, Callback<void(SkeletonDataPtr)> onComplete);

  ReceivePresentInfo m_presentInfo;
};

// An egg that cracks open in a flash of light, out of which the monster steps.
class UIOpenPresentEgg : public UIOpenPresentContent {
  FK_TYPE(UIOpenPresentEgg);

 public:
  void Init(const ReceivePresentInfo& info, Action onComplete) override;
  void PlayAnimation(Action onComplete) override;

 private:
  Routine InitCoroutine(Action onComplete);
  Routine PlayAnimationCoroutine(Action onComplete);

  Ref<Label> m_presentLabel;
  Ref<RigModel> m_lightEffectModel, m_eggModel, m_monsterModel;
  float m_openAnimDuration = 1.2f, m_flashDuration = 0.4f, m_fadeOutDuration = 0.6f;
  SkeletonDataPtr m_eggSkeleton, m_lightEffectSkeleton;
};

// A treasure box whose lid flies open on what it held, in a shower of stars.
class UIOpenPresentTreasure : public UIOpenPresentContent {
  FK_TYPE(UIOpenPresentTreasure);

 public:
  void Init(const ReceivePresentInfo& info, Action onComplete) override;
  void PlayAnimation(Action onComplete) override;

 private:
  Routine InitCoroutine(Action onComplete);
  void SetIcon();

  Ref<Node> m_openTreasureEffectParent;
  Ref<RigModel> m_lightEffectModel;
  Ref<Label> m_presentLabel;
  Ref<RigModel> m_treasureBoxModel;
  float m_openAnimDuration = 0.9f;
  TemplatePtr m_iconPrefab;
  Ref<Node> m_iconRoot;
  int m_iconHeight = 130, m_iconWidth = 130, m_iconDepth = 4;
  Ref<UIIcon> m_icon;
  SkeletonDataPtr m_treasureBoxSkeleton, m_lightEffectSkeleton;
  Ref<Node> m_effect;
};

// Opens one treasure box or egg in full size. The player may skip it at any time; the finish action runs once the
// window has closed.
class UIOpenPresent : public UIBase {
  FK_TYPE(UIOpenPresent);

 public:
  FK_NESTED_ENUM(AnimationState, None, Initializing, OpenWaiting, Opening, Result);

  using UIBase::Open;
  void Open(const ReceivePresentInfo& info, Action onFinish);
  AnimationState CurrentState() const { return m_animationState; }

 private:
  void SetOpenContent();
  void ChangeState(AnimationState state);
  void ChangeNextState();
  void OnClickOk();
  void OnClickSkip() { Close(); }

  Ref<Node> m_okButton, m_skipButton;
  Ref<UIOpenPresentTreasure> m_openContentTreasure;
  Ref<UIOpenPresentEgg> m_openContentEgg;
  AnimationState m_animationState = AnimationState::None;
  ReceivePresentInfo m_presentInfo;
  Ref<UIOpenPresentContent> m_openPresentContent;
};

}  // namespace fk
