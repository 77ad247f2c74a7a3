/*
 * Fades a background sprite in and out around a scene change. Display collects callbacks and
 * starts a fade-in, OnFullyShown ends it and fires them, and HideWhenShown waits for that before
 * fading back out. Each new fade replaces the tween in m_fade, and LastCurtain hands the look on
 * to the next instance.
 */
#include "app/state/loading_screen.h"

#include "app/widgets/ui_utility.h"
#include "engine/api.h"

namespace fk {
namespace {

// A new scene's curtain goes on looking as the last one did, so that the swap cannot be seen.
struct LastCurtain {
  bool isWhite = false;
  bool wasShown = false;
};

}  // namespace

FK_COMPONENT(LoadingScreen, Component) {
  FK_FIELDS(m_backgroundTex, m_rigSkele, m_assetBundleLoadingRoot, defaultFadeBlackDuration, fadeBlackEase,
            fadeClearDuration, fadeClearEase);
}

void LoadingScreen::OnCreate() {
  if (!m_backgroundTex) return;
  SetLook(Global<LastCurtain>().isWhite);
  m_rigSkele->SetEnabled(Global<LastCurtain>().wasShown);
  HideForAssetBundleLoading();
}

void LoadingScreen::Display(Action onDone, bool isWhiteFade, float fadeBlackDuration) {
  if (!m_backgroundTex) return onDone();
  m_onShown += std::move(onDone);
  // While a fade-in runs, a further caller only adds its callback; the fade keeps its own colour
  // and duration.
  if (m_isLoadingScreen) return;
  m_fade.Kill();
  SetBlocking(true);
  if (IsFullyShown()) return OnFullyShown();

  SetLook(isWhiteFade);
  m_isLoadingScreen = true;
  m_backgroundTex->SetEnabled(true);
  const float seconds = fadeBlackDuration == kDefaultDuration ? defaultFadeBlackDuration : fadeBlackDuration;
  FadeTo(1, seconds, fadeBlackEase).OnComplete([this] { OnFullyShown(); });
}

void LoadingScreen::OnFullyShown() {
  m_isLoadingScreen = false;
  m_rigSkele->SetEnabled(true);
  Global<LastCurtain>().wasShown = true;
  // The event is emptied before it is called, so a callback may call Display again and neither
  // loses its new callback nor runs the old ones twice.
  std::exchange(m_onShown, {})();
}

Routine LoadingScreen::HideWhenShown() {
  co_await NextFrame();
  co_await Until([this] { return !m_isLoadingScreen; });
  // A curtain that is disabled or already partly faded out fails this test and is left alone.
  if (!m_backgroundTex || !IsFullyShown()) co_return;
  m_rigSkele->SetEnabled(false);
  SetBlocking(false);
  FadeTo(0, fadeClearDuration, fadeClearEase).OnComplete([this] { m_backgroundTex->SetEnabled(false); });
}

Tween LoadingScreen::FadeTo(float alpha, float seconds, Ease ease) {
  m_fade.Kill();
  // Starts from the current alpha, so a fade that replaces a half-finished one does not jump.
  m_fade = Tween::Value(this, m_backgroundTex->Alpha(), alpha, seconds,
                        [this](float value) { m_backgroundTex->SetAlpha(value); });
  return m_fade.SetEase(ease).SurviveKillAll().Play();
}

void LoadingScreen::SetLook(bool isWhite) {
  Global<LastCurtain>().isWhite = isWhite;
  // Carries the current alpha over, since the colour constants would otherwise overwrite it.
  m_backgroundTex->SetColor((isWhite ? WHITE_FADE_COLOR : NORMAL_FADE_COLOR).WithAlpha(m_backgroundTex->Alpha()));
  m_rigSkele->GetNode()->SetActive(!isWhite);
}

void LoadingScreen::SetBlocking(bool isBlocking) {
  if (auto* collider = m_backgroundTex->GetNode()->Get<BoxCollider>()) collider->SetEnabled(isBlocking);
}

void LoadingScreen::DisplayForAssetBundleLoading() { UIUtility::SetActive(m_assetBundleLoadingRoot, true); }
void LoadingScreen::HideForAssetBundleLoading() { UIUtility::SetActive(m_assetBundleLoadingRoot, false); }

}  // namespace fk
