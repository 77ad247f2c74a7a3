/*
 * Rotates through the banners that are within their period, using a small pool of views. Display
 * filters the data, fills the pool and restarts the routine that counts down to the next slide.
 * Automatic and manual slides both go through Slide, which moves the data index, fills the other
 * view and animates the two.
 */
#include "screens/home/news/ui_banner_slider.h"

#include "screens/home/news/display_period.h"
#include "screens/home/news/ui_banner.h"
#include "ui/framework/web/ui_web_view_window.h"

namespace fk {

FK_COMPONENT(UIBannerSlider, Component) {
  FK_FIELDS(m_root, m_bannerViewPanel, m_spaceBetweenBanners, m_bannerPrefab, m_autoSlideInterval,
            m_slideAnimationDuring);
  FK_HANDLERS(OnClickNext, OnClickPrev);
}

void UIBannerSlider::Display() {
  // The periods are checked only here, so a banner that expires later stays in the rotation until
  // Display runs again.
  m_bannerDataList = BannerMasterModel::GetModel()->GetAllData().Where(
      [](const BannerData& banner) { return IsDisplayPiriod(banner.StartTime, banner.EndTime); });
  m_animationFinishTime = 0;
  m_currentBannerIndex = m_currentBannerDataIndex = 0;
  // The pool survives repeated calls, so each view gets the tap handler just once.
  while (m_bannerPoolList.size() < CREATE_BANNER_COUNT) {
    auto* banner = m_bannerPrefab->Instantiate<UIBanner>(m_bannerViewPanel->GetNode());
    banner->OnClick += Bind(this, &UIBannerSlider::OnSelectBanner);
    banner->GetNode()->SetActive(false);
    m_bannerPoolList.push_back(banner);
  }

  m_slideProcCoroutine.Stop();
  m_root->SetActive(!m_bannerDataList.empty());
  if (!m_bannerDataList.empty()) m_slideProcCoroutine = StartRoutine(SlideProc());
}

Routine UIBannerSlider::SlideProc() {
  ViewCurrentBanner();
  while (true) {
    co_await NextFrame();
    m_sliderTimer -= Time::Delta();
    if (m_sliderTimer <= 0) ViewNextBanner();
  }
}

void UIBannerSlider::OnClickNext() {
  if (!IsAnimationBanner()) ViewNextBanner();
}

void UIBannerSlider::OnClickPrev() {
  if (!IsAnimationBanner()) ViewPrevBanner();
}

std::shared_ptr<BannerData> UIBannerSlider::GetCurrentBannerData() const {
  return m_bannerDataList.empty() ? nullptr : m_bannerDataList[m_currentBannerDataIndex];
}

// The pool must have been filled by Display before this is called.
UIBanner* UIBannerSlider::GetCurrentBanner() const { return m_bannerPoolList[m_currentBannerIndex]; }

void UIBannerSlider::ViewCurrentBanner() {
  // Two views take turns, 0, 1, 0, so the leaving banner stays visible while the other one is
  // filled. The first call after Display uses view 1.
  m_currentBannerIndex = (m_currentBannerIndex + 1) % m_bannerPoolList.size();
  GetCurrentBanner()->GetNode()->SetActive(true);
  GetCurrentBanner()->SetBanner(GetCurrentBannerData());
  // Restarting the countdown here gives a banner reached by a button its full interval too.
  m_sliderTimer = m_autoSlideInterval;
}

void UIBannerSlider::Slide(bool isReverse) {
  const std::size_t count = m_bannerDataList.size();
  if (count == 0) return;
  // This has to be read before ViewCurrentBanner moves the pool index, or both pointers would name
  // the same view.
  UIBanner* leaving = GetCurrentBanner();
  // Adding count - 1 steps back without going below zero in an unsigned type: from index 0 of 3
  // banners, (0 + 2) % 3 gives 2. A single banner keeps index 0 and slides in as its own
  // successor.
  m_currentBannerDataIndex = (m_currentBannerDataIndex + (isReverse ? count - 1 : 1)) % count;
  ViewCurrentBanner();
  AnimationBanner(leaving, GetCurrentBanner(), isReverse);
}

void UIBannerSlider::AnimationBanner(UIBanner* currentBanner, UIBanner* targetBanner, bool isReverse) {
  // With a clip width of 600 and a space of 50 the step is 650. Going forward, the new banner
  // starts at 650 and the old one ends at -650; in reverse the signs swap.
  const Vec2 step((m_bannerViewPanel->ClipSize().x + m_spaceBetweenBanners) * (isReverse ? -1 : 1), 0);
  currentBanner->GetNode()->SetPosition({});
  targetBanner->GetNode()->SetPosition(step);
  Tween::Move(this, currentBanner->GetNode(), -step, m_slideAnimationDuring).Play();
  Tween::Move(this, targetBanner->GetNode(), {}, m_slideAnimationDuring).Play();
  // IsAnimationBanner compares this with the real-time clock to ignore the buttons until the slide
  // is over.
  m_animationFinishTime = Time::Real() + m_slideAnimationDuring;
}

void UIBannerSlider::OnSelectBanner(const BannerData& bannerData) {
  UIManagerHelper::OpenWebview(bannerData.DetailUrl);
}

}  // namespace fk
