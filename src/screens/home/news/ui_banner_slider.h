#pragma once

#include "engine/api.h"
#include "model/master/banner_master_model.h"

namespace fk {

class UIBanner;

// Shows the banners that are within their period in turn, and opens the page of the one that is tapped.
class UIBannerSlider : public Component {
  FK_TYPE(UIBannerSlider);

 public:
  static constexpr std::size_t CREATE_BANNER_COUNT = 2;

  void Display();
  // Both are ignored during a slide.
  void OnClickNext();
  void OnClickPrev();
  std::shared_ptr<BannerData> GetCurrentBannerData() const;

 private:
  void Start() override { Display(); }
  Routine SlideProc();
  // Shows the current banner on the other view of the pool.
  void ViewCurrentBanner();
  void ViewNextBanner() { Slide(false); }
  void ViewPrevBanner() { Slide(true); }
  void Slide(bool isReverse);
  void AnimationBanner(UIBanner* currentBanner, UIBanner* targetBanner, bool isReverse);
  bool IsAnimationBanner() const { return m_animationFinishTime > Time::Real(); }
  UIBanner* GetCurrentBanner() const;
  void OnSelectBanner(const BannerData& bannerData);

  Ref<Node> m_root;
  Ref<Panel> m_bannerViewPanel;
  float m_spaceBetweenBanners = 50;
  TemplatePtr m_bannerPrefab;
  float m_autoSlideInterval = 3;
  float m_slideAnimationDuring = 0.5f;

  RoutineHandle m_slideProcCoroutine;
  std::vector<Ref<UIBanner>> m_bannerPoolList;
  std::size_t m_currentBannerIndex = 0;
  std::vector<std::shared_ptr<BannerData>> m_bannerDataList;
  std::size_t m_currentBannerDataIndex = 0;
  float m_sliderTimer = 0;
  double m_animationFinishTime = 0;
};

}  // namespace fk
