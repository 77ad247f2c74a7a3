// The test scenes that each try one service with one control.
#include "app/audio/audio_manager.h"
#include "app/core/logger.h"
#include "net/client/connection_info.h"
#include "screens/home/news/banner_manager.h"
#include "ui/framework/web/ui_web_view_window.h"

namespace fk {

// Shows the banner whose name is typed.
class BannerManagerTest : public Component {
  FK_TYPE(BannerManagerTest);

  void OnClickLoad() {
    if (m_input->Value().empty()) return;
    Logger::Init(true);
    StartRoutine(BannerManager::instance()->LoadTextureCoroutine(
        m_input->Value(), Bind(this, [this](TexturePtr texture) { m_texture->SetTexture(std::move(texture)); })));
  }

  Ref<TextInput> m_input;
  Ref<TextureView> m_texture;
};

// Shows the page whose address is typed. The help page's is offered, once its host is known.
class WebviewTest : public Component {
  FK_TYPE(WebviewTest);

  void Start() override { StartRoutine(OfferHelpPage()); }
  Routine OfferHelpPage() {
    co_await Until([] { return !ConnectionInfo::WebviewHost().empty(); });
    if (m_input->Value().empty()) m_input->SetValue(UIWebview::GetURL(WebViewPage::Help));
  }
  void OnClickShow() { m_window->ShowWebview(m_input->Value()); }

  Ref<TextInput> m_input;
  Ref<UIWebViewWindow> m_window;
};

// Readies the audio manager for the scene's buttons, which each play a sound.
class DebugAndroidSound : public Component {
  FK_TYPE(DebugAndroidSound);

  void Start() override {
    Logger::Init(true);
    AudioManager::instance()->Create();
  }
};

FK_COMPONENT(BannerManagerTest, Component) {
  FK_FIELDS(m_input, m_texture);
  FK_HANDLERS(OnClickLoad);
}

FK_COMPONENT(WebviewTest, Component) {
  FK_FIELDS(m_input, m_window);
  FK_HANDLERS(OnClickShow);
}

FK_COMPONENT(DebugAndroidSound, Component) {}

}  // namespace fk
