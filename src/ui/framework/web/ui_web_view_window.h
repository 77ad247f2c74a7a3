#pragma once

#include "ui/framework/web/ui_webview.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// The window that shows the game's web pages.
class UIWebViewWindow : public UIBase {
  FK_TYPE(UIWebViewWindow);

 public:
  using UIBase::Open;
  void Open(const std::string& url);
  void Open(WebViewPage page);
  void ShowWebview(const std::string& url);
  void Close() override;

 private:
  Ref<UIWebview> m_webview;
};

namespace UIManagerHelper {
void OpenWebview(WebViewPage page);
void OpenWebview(std::string url);
}  // namespace UIManagerHelper

}  // namespace fk
