#pragma once

#include <string>

#include "engine/api.h"

namespace fk {

class WebView;

FK_ENUM(WebViewPage, TakeOverAccount, Help, PrivacyPolicy, Contanct, TermsOfService, Credit, Copyright, Commercial,
        Settlement, Notice, Ranking);

// Lays its node's web view over its node's widget, and fills in the placeholders of the addresses that it loads.
class UIWebview : public Component {
  FK_TYPE(UIWebview);

 public:
  struct SymbolicGroupName {
    static constexpr char USER_CODE[] = "[USER_CODE]";
    static constexpr char OS_VERSION[] = "[OS_VERSION]";
    static constexpr char APP_VERSION[] = "[APP_VERSION]";
  };

  // Empty for a value that is no page.
  static std::string GetURL(WebViewPage page);
  // The user code is the login's secret, so it goes only into https addresses.
  static std::string ReplaceSymbplicGroupName(std::string url);

  void Show(const std::string& uri);
  void Show(WebViewPage page, Action onClose = {});
  // Anything but an http or https address leaves the view blank.
  void LoadURL(const std::string& url);
  void Hide();
  // Of a stand-alone panel, which is the parent node and is destroyed.
  void OnClickCloseBtn();
  void SetDisplayArea();

 private:
  void OnCreate() override;
  void Start() override { SetDisplayArea(); }
  // The window can change its size at any time.
  void Update() override;

  Ref<WebView> m_webViewObject;
  Ref<Widget> m_widget;
  Action m_onClose;
  int m_screenWidth = 0;
  int m_screenHeight = 0;
};

}  // namespace fk
