#pragma once

#include "engine/api.h"
#include "model/master/banner_master_model.h"

namespace fk {

// One banner's picture, which can be tapped.
class UIBanner : public Component {
  FK_TYPE(UIBanner);

 public:
  static constexpr float TEXTURE_LOAD_RETRY_INTERVAL = 3;

  // The banner must be active. Without data it shows nothing and ignores taps.
  void SetBanner(std::shared_ptr<BannerData> bannerData);
  void SetTexture(TexturePtr texture);
  void OnClickBanner();

  Event<const BannerData&> OnClick;

 private:
  Routine LoadTexture(std::string spriteName);

  Ref<TextureView> m_texture;
  std::shared_ptr<BannerData> m_bannerData;
  RoutineHandle m_load;
};

}  // namespace fk
