#pragma once

#include "app/core/singleton.h"
#include "ui/framework/web/ui_webview.h"

namespace fk {

// Shows a web page in a stand-alone panel from a bundle.
class WebViewManager : public MonoSceneSingleton<WebViewManager> {
 public:
  // A request made while the panel is still loading takes the place of the earlier one.
  void Display(WebViewPage page, Action onClose = {});

 private:
  Lifetime m_loading;
};

}  // namespace fk
