/*
 * Opens a window on a web page, given by address or by page value. The helpers have the UI manager
 * create the window and call Open from its callback; Open opens the window first and then shows
 * the page. Close hides the web view before the base class closes the window.
 */
#include "ui/framework/web/ui_web_view_window.h"

#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

// The target is captured by value, so the callback does not depend on the caller's variables still
// being there.
void CreateAndOpen(auto target) {
  UIManager::CreateUI<UIWebViewWindow>(ResourceId::WebViewWindow, Unowned([target](UIWebViewWindow* window) {
                                         if (window) window->Open(target);
                                       }));
}

}  // namespace

FK_COMPONENT(UIWebViewWindow, UIBase) { FK_FIELDS(m_webview); }

void UIWebViewWindow::Open(const std::string& url) {
  Open();
  ShowWebview(url);
}

void UIWebViewWindow::Open(WebViewPage page) {
  Open();
  if (m_webview) m_webview->Show(page);
}

void UIWebViewWindow::ShowWebview(const std::string& url) {
  if (m_webview) m_webview->Show(url);
}

void UIWebViewWindow::Close() {
  if (m_webview) m_webview->Hide();
  UIBase::Close();
}

void UIManagerHelper::OpenWebview(WebViewPage page) { CreateAndOpen(page); }

void UIManagerHelper::OpenWebview(std::string url) { CreateAndOpen(std::move(url)); }

}  // namespace fk
