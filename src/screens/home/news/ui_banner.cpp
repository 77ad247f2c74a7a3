/*
 * Shows one banner's picture and reports taps together with the banner's data. SetBanner hides the
 * old picture and starts a load, which repeats until a picture arrives or another SetBanner stops
 * it.
 */
#include "screens/home/news/ui_banner.h"

#include "app/widgets/ui_utility.h"
#include "screens/home/news/banner_manager.h"

namespace fk {

FK_COMPONENT(UIBanner, Component) {
  FK_FIELDS(m_texture);
  FK_HANDLERS(OnClickBanner);
}

void UIBanner::SetBanner(std::shared_ptr<BannerData> bannerData) {
  // An older load could land last, and show one banner with another's link.
  m_load.Stop();
  m_bannerData = std::move(bannerData);
  // The old picture is hidden at once, so it can't be seen with the new banner's link while the
  // load runs.
  UIUtility::SetActive(m_texture, false);
  if (m_texture && m_bannerData && !m_bannerData->SpriteName.empty()) {
    m_load = StartRoutine(LoadTexture(m_bannerData->SpriteName));
  }
}

void UIBanner::SetTexture(TexturePtr texture) {
  m_texture->SetTexture(std::move(texture));
  m_texture->GetNode()->SetActive(true);
}

void UIBanner::OnClickBanner() {
  // The local pointer keeps the data alive even if a handler calls SetBanner during the event.
  if (const auto data = m_bannerData) OnClick(*data);
}

Routine UIBanner::LoadTexture(std::string spriteName) {
  while (true) {
    Result<TexturePtr> loaded;
    BannerManager::instance()->LoadTexture(spriteName, loaded.Setter());
    if (const TexturePtr texture = co_await loaded) co_return SetTexture(texture);
    // A null result means the load failed; the loop pauses 3 seconds before asking again.
    co_await Seconds(TEXTURE_LOAD_RETRY_INTERVAL);
  }
}

}  // namespace fk
