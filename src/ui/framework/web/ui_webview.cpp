/*
 * Drives a web view from a component: it sets the view up hidden, fits it to the widget and loads
 * addresses into it. Both forms of Show make the view visible and go through LoadURL, which checks
 * the scheme, fills in the placeholders and escapes the result. Update repeats the layout when the
 * screen's size changes. What the page reports and what is loaded goes to the log with the login
 * code masked.
 */
#include "ui/framework/web/ui_webview.h"

#include "app/core/define.h"
#include "app/core/logger.h"
#include "app/util/format.h"
#include "engine/engine.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "engine/web/web_address.h"
#include "engine/web/web_view.h"
#include "model/storage/local_data_model.h"
#include "net/client/connection_info.h"

namespace fk {
namespace {

namespace Path = Define::Webview::Path;

// In the order of WebViewPage.
constexpr const char* kPagePaths[] = {Path::TAKEOVER,     Path::HELP,   Path::PRIVACY_POLICY, Path::CONTACT,
                                      Path::TERMS_OF_USE, Path::CREDIT, Path::COPYRIGHT,      Path::COMMERCIAL,
                                      Path::SETTLEMENT,   Path::NOTICE, Path::RANKING};

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not replaced again. The searched text must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

std::string EscapedUserCode() {
  return WebRequest::Escape(LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode));
}

void LogMasked(const char* pattern, std::string text) {
  if (!Logger::IsEnabled()) return;
  // The code is masked in its escaped form, the one that goes into addresses. An empty code must
  // be skipped because of ReplaceAll's loop.
  if (const std::string code = EscapedUserCode(); !code.empty()) text = ReplaceAll(text, code, "***");
  Logger::Debug(Format(pattern, text));
}

}  // namespace

FK_COMPONENT(UIWebview, Component) { FK_HANDLERS(OnClickCloseBtn); }

void UIWebview::OnCreate() {
  m_widget = GetNode()->GetOrAdd<Widget>();
  m_webViewObject = GetNode()->GetOrAdd<WebView>();
  m_webViewObject->Init({
      .onMessage = [](const std::string& message) { LogMasked("CallFromJS[{0}]", message); },
      .onError = [](const std::string& error) { LogMasked("CallOnError[{0}]", error); },
      .onLoaded = Bind(this,
                       [this](const std::string& url) {
                         LogMasked("CallOnLoaded[{0}]", url);
                         m_webViewObject->EvaluateJS(WebView::kUserAgentScript);
                       }),
  });
  m_webViewObject->SetVisibility(false);
}

void UIWebview::Update() {
  const Application& application = Global<Application>();
  // Only the screen's size is compared. After moving or resizing the widget, call SetDisplayArea.
  if (application.screenWidth != m_screenWidth || application.screenHeight != m_screenHeight) SetDisplayArea();
}

// In pixels of the window, for a view whose node stands at the centre of its widget.
void UIWebview::SetDisplayArea() {
  // For example, with a kScreenSize.y of 640 and a screen of 960 by 1280 pixels, a unit is 2
  // pixels and the screen is 480 units wide. A centred widget of 400 by 600 units then gets side
  // margins of 2 * (240 - 200) = 80 and upper and lower ones of 2 * (320 - 300) = 40.
  const Application& application = Global<Application>();
  m_screenWidth = application.screenWidth;
  m_screenHeight = application.screenHeight;
  const Node* root = GetNode();
  while (root->Parent()) root = root->Parent();
  const float activeHeight = kScreenSize.y;
  const float unit = static_cast<float>(m_screenHeight) / activeHeight;
  const float widthInUnits = static_cast<float>(m_screenWidth) / unit;
  const float across = static_cast<float>(m_screenWidth) / widthInUnits;
  // Dividing by the root's scale turns the world distance into the units of the widget's width and
  // height.
  const Vec2 at = (GetNode()->WorldPosition() - root->WorldPosition()) / root->Scale().y;
  const auto half = [](float length) { return std::trunc(length / 2); };
  const float halfWidth = half(m_widget->Width()), halfHeight = half(m_widget->Height());
  const float halfActive = half(activeHeight);
  // The margins are left, top, right and bottom, each from the screen's edge to the widget's.
  // Heights grow upwards, so at.y shrinks the top margin and widens the bottom one.
  m_webViewObject->SetMargins(
      ToInt(across * (at.x + widthInUnits * 0.5f - halfWidth)), ToInt(unit * (halfActive - at.y - halfHeight)),
      ToInt(across * (widthInUnits * 0.5f - at.x - halfWidth)), ToInt(unit * (at.y + halfActive - halfHeight)));
}

std::string UIWebview::GetURL(WebViewPage page) {
  // A negative value becomes a huge index, so one comparison covers both ends of the table.
  const auto index = static_cast<size_t>(page);
  return ConnectionInfo::CreateWebviewUrl(index < std::size(kPagePaths) ? kPagePaths[index] : "");
}

std::string UIWebview::ReplaceSymbplicGroupName(std::string url) {
  url = ReplaceAll(url, SymbolicGroupName::USER_CODE, WebAddress::IsSecure(url) ? EscapedUserCode() : "");
  url = ReplaceAll(url, SymbolicGroupName::OS_VERSION, WebRequest::Escape(Platform::OperatingSystem()));
  return ReplaceAll(url, SymbolicGroupName::APP_VERSION, WebRequest::Escape(Define::App::VERSION));
}

// Leaves m_onClose as it is; only the overload for pages sets it.
void UIWebview::Show(const std::string& uri) {
  m_webViewObject->SetVisibility(true);
  LoadURL(uri);
}

void UIWebview::Show(WebViewPage page, Action onClose) {
  m_onClose = std::move(onClose);
  m_webViewObject->SetVisibility(true);
  const std::string url = GetURL(page);
  // By now the view is visible and the close action stored, so a missing page only skips the
  // loading.
  if (url.empty()) return Logger::Error(EnumName(page) + "というページが存在しません");
  LoadURL(url);
}

void UIWebview::LoadURL(const std::string& url) {
  const bool isAllowed = WebAddress::IsSecure(url) || url.starts_with("http://") || url == WebView::kBlankPage;
  // Placeholders are filled in before the whole is escaped, since escaping could change the
  // brackets they are found by.
  m_webViewObject->LoadURL(isAllowed ? WebAddress::EscapeWhole(ReplaceSymbplicGroupName(url)) : WebView::kBlankPage);
  LogMasked(isAllowed ? "LoadURL: {0}" : "LoadURL refused: {0}", url);
}

void UIWebview::Hide() {
  m_webViewObject->LoadURL(WebView::kBlankPage);
  m_webViewObject->SetVisibility(false);
}

void UIWebview::OnClickCloseBtn() {
  const Ref<Node> panel = GetNode()->Parent();
  Hide();
  // The action is taken out before it is called, so it runs at most once for each time it is set.
  // It may destroy the panel itself, hence the test after it.
  std::exchange(m_onClose, {})();
  if (panel) panel->Destroy();
}

}  // namespace fk
