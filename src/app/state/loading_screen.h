#pragma once

#include "app/core/singleton.h"
#include "engine/rig/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace fk {

// The curtain that hides a scene change, and takes all touches while it does. Every scene has its own.
class LoadingScreen : public MonoSceneSingleton<LoadingScreen> {
  FK_TYPE(LoadingScreen);

 public:
  static constexpr Color NORMAL_FADE_COLOR = Color::Black();
  static constexpr Color WHITE_FADE_COLOR = Color::White();
  static constexpr float kDefaultDuration = -1;

  // Calls back once, when the curtain is fully shown; at once if it already is.
  void Display(Action onDone = nullptr, bool isWhiteFade = false, float fadeBlackDuration = kDefaultDuration);
  // Waits a frame and for any fade-in, and then fades out a curtain that is fully shown.
  void Hide() { StartRoutine(HideWhenShown()); }
  bool IsShowing() const { return m_backgroundTex && m_backgroundTex->IsEnabled(); }
  void DisplayForAssetBundleLoading();
  void HideForAssetBundleLoading();
  void ResetBackgroundSize() { m_backgroundTex->SetSize(kScreenSize); }

 private:
  void OnCreate() override;
  bool IsFullyShown() const { return m_backgroundTex->IsEnabled() && m_backgroundTex->Alpha() >= 1; }
  void SetLook(bool isWhite);
  void SetBlocking(bool isBlocking);
  Tween FadeTo(float alpha, float seconds, Ease ease);
  void OnFullyShown();
  Routine HideWhenShown();

  Ref<Sprite> m_backgroundTex;
  Ref<SkeletonAnimation> m_rigSkele;
  Ref<Node> m_assetBundleLoadingRoot;
  float defaultFadeBlackDuration = 0;
  Ease fadeBlackEase = Ease::Linear;
  float fadeClearDuration = 0;
  Ease fadeClearEase = Ease::Linear;
  // While a fade-in runs.
  bool m_isLoadingScreen = false;
  Tween m_fade;
  Event<> m_onShown;
};

}  // namespace fk
