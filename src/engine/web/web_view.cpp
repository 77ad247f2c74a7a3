/*
 * Fetches a page and the files it refers to, lays it out for the size of the view and hands it to
 * the content widget. LoadURL renews m_loading and starts Load under it; Load then goes round
 * LayOut, Show and FetchFiles until nothing is missing or the rounds run out. The page on display
 * is kept by m_content, and SetMargins, FollowLink and ScrollToFragment read it back from there. A
 * page that fails ends in Fail, which puts a built-in notice in its place, whereas a failed style
 * sheet or picture is only reported.
 */
#include "engine/web/web_view.h"

#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/web/page_widget.h"
#include "engine/web/web_address.h"

namespace fk {
namespace {

constexpr double kTimeoutSeconds = 20;
// Style sheets may ask for further files, and those for others.
constexpr int kMostRounds = 4;
// Counts for each kind in each round, so one round sends at most 128 requests.
constexpr size_t kMostFiles = 64;
constexpr float kBarInset = 8;

std::shared_ptr<WebRequest> Fetch(const std::string& url, const std::string& userAgent) {
  return WebRequest::Send({.url = url,
                           .headers = {"User-Agent: " + userAgent},
                           .timeoutSeconds = kTimeoutSeconds,
                           .lane = WebRequest::Lane::Player});
}

}  // namespace

FK_COMPONENT(WebView, Component) {}

void WebView::OnCreate() {
  Node* frame = Resources::Load<Template>("web/view")->Instantiate(GetNode());
  m_backdrop = frame->Get<Widget>();
  m_scroll = frame->GetInChildren<ScrollView>();
  m_content = frame->GetInChildren<PageWidget>();
  m_track = frame->Find("Track");
  m_content->onLink += Bind(this, &WebView::FollowLink);
  // Has to come last, as it uses all the references set above.
  SetMargins(0, 0, 0, 0);
}

void WebView::OnDestroy() { m_loading.End(); }

void WebView::Init(Options options) {
  m_options = std::move(options);
  // Repaints the backdrop, whose colour depends on the options just stored.
  Show(nullptr);
}

// The screen is scaled to the window's height, and so the window may show more or less of it across.
void WebView::SetMargins(int left, int top, int right, int bottom) {
  const Application& application = Global<Application>();
  // If the window is twice as many pixels high as kScreenSize.y, this is 2, and a margin of 100
  // pixels takes 50 units.
  const float pixelsPerUnit = static_cast<float>(application.screenHeight) / kScreenSize.y;
  const Rect window = Rect::Around({}, {static_cast<float>(application.screenWidth) / pixelsPerUnit, kScreenSize.y});
  const Rect area{window.left + static_cast<float>(left) / pixelsPerUnit,
                  window.bottom + static_cast<float>(bottom) / pixelsPerUnit,
                  window.right - static_cast<float>(right) / pixelsPerUnit,
                  window.top - static_cast<float>(top) / pixelsPerUnit};
  // Margins that meet or overlap would otherwise give a size of zero or less.
  const Vec2 size(std::max(area.Width(), 1.f), std::max(area.Height(), 1.f));
  // The area is measured from the middle of the window but the backdrop is placed relative to this
  // node, hence the subtraction.
  m_backdrop->GetNode()->SetPosition(area.Center() - GetNode()->WorldPosition());
  // The place is already updated; only a new size needs a new layout.
  if (size == m_scroll->ViewSize()) return;

  m_backdrop->SetSize(size);
  m_scroll->SetViewSize(size);
  // A page's origin is its top left, so the content hangs from that corner of the view.
  m_content->GetNode()->SetPosition({-size.x / 2, size.y / 2});
  m_track->SetPosition({size.x / 2 - kBarInset, 0});
  if (!m_content->Page()) return Show(nullptr);
  // A page fits one size only, so it is built again from the files it already has. If that fails,
  // LayOut has shown the notice itself.
  if (auto page = LayOut(m_content->Page()->Files())) Show(std::move(page));
}

void WebView::SetVisibility(bool isVisible) { m_backdrop->GetNode()->SetActive(isVisible); }

bool WebView::IsVisible() const { return m_backdrop->GetNode()->IsActiveSelf(); }

void WebView::LoadURL(const std::string& url) {
  m_loading.Renew();
  m_url = url;
  // A blank page shows at once, though onLoaded still comes from Load a frame later. For other
  // addresses the old page stays up until the new one can be shown.
  if (url == kBlankPage) Show(nullptr);
  Dispatcher::Start(m_loading, Load(url));
}

void WebView::EvaluateJS(std::string_view script) {
  // The text must match exactly, and the answer arrives before this call returns.
  if (script == kUserAgentScript) return m_options.onMessage("ua=" + UserAgent());
  m_options.onError(fmt::format("{}: the script cannot be run: {}", m_url, script));
}

std::string WebView::UserAgent() const {
  if (!m_options.userAgent.empty()) return m_options.userAgent;
  return fmt::format("Mozilla/5.0 (Linux; {}) litehtml Mobile", Platform::kName);
}

Routine WebView::Load(std::string url) {
  // Lets LoadURL return before any handler is called from here.
  co_await NextFrame();
  if (url == kBlankPage) co_return m_options.onLoaded(url);

  const auto request = Fetch(url, UserAgent());
  co_await Until([&] { return request->IsDone(); });
  const WebResponse& response = request->Response();
  if (!response.IsOk()) co_return Fail(url, response.error);

  // The text shows as soon as it has its style; pictures follow.
  PageFiles files{.address = response.url, .html = response.body};
  // Later rounds show the page again with more files; scrolling only the first time leaves the
  // reader's place alone.
  bool isShown = false;
  for (int round = 1; round <= kMostRounds; ++round) {
    const std::shared_ptr<WebPage> page = LayOut(files);
    // LayOut has already shown and reported the failure, so onLoaded is not called.
    if (!page) co_return;
    const MissingFiles& missing = page->Missing();
    // A page that lacks a style sheet is held back until the last round. With one sheet and one
    // picture, round 1 shows nothing and fetches both, and round 2 shows the page. With a picture
    // alone, round 1 already shows the text.
    if (missing.styleSheets.empty() || round == kMostRounds) {
      Show(page);
      if (!std::exchange(isShown, true)) ScrollToFragment();
    }
    if (missing.styleSheets.empty() && missing.images.empty()) break;
    co_await FetchFiles(missing, &files);
  }
  m_options.onLoaded(url);
}

// Writes into the files of the waiting Load, which must outlive this routine. All requests are
// sent before the first wait, so taking the answers in order does not hold back the later ones.
Routine WebView::FetchFiles(MissingFiles missing, PageFiles* files) {
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (const auto* addresses : {&missing.styleSheets, &missing.images}) {
    for (const std::string& url : *addresses | std::views::take(kMostFiles))
      requests.push_back(Fetch(url, UserAgent()));
  }
  for (const auto& request : requests) {
    co_await Until([&] { return request->IsDone(); });
    const std::string& url = request->Url();
    const WebResponse& response = request->Response();
    const std::string body = response.IsOk() ? response.body : "";
    std::string error = response.error;
    // An address may be in both sets, so both are tested. A file that failed gets an entry too.
    if (missing.styleSheets.contains(url)) files->styleSheets[url] = body;
    if (missing.images.contains(url)) {
      files->images[url] = Texture::Decode(body);
      // A failed download keeps its own error; this one is for a file that arrived but could not
      // be decoded.
      if (!files->images[url] && error.empty()) error = "not a PNG or JPEG picture";
    }
    if (!error.empty()) m_options.onError(fmt::format("{}: {}", url, error));
  }
}

std::shared_ptr<WebPage> WebView::LayOut(const PageFiles& files) {
  try {
    // The page gets its own copy of the files, so Load can go on adding to its set.
    return std::make_shared<WebPage>(files, m_scroll->ViewSize());
  } catch (const std::exception& error) {
    Fail(files.address, error.what());
    return nullptr;
  }
}

void WebView::Show(std::shared_ptr<WebPage> page) {
  const Color own = page ? page->Background() : Color::Clear();
  // Unless transparency is asked for, the page's colour is laid over white: black at alpha 0.25
  // becomes an opaque light grey of 0.75. Without a page the result is plain white.
  m_backdrop->SetColor(m_options.transparent ? own : Lerp(Color::White(), own.WithAlpha(1), own.a));
  const Vec2 view = m_scroll->ViewSize();
  // Never less than the view's height, so that a short page still fills it.
  m_content->SetSize({view.x, std::max(view.y, page ? page->Height() : 0)});
  m_content->SetPage(std::move(page));
  // The new content may be shorter than the old and leave the scroll position beyond its end.
  m_scroll->RestrictWithinBounds();
}

// Takes the address by value because it may belong to the page on display, as when SetMargins lays
// that page out again; Show can destroy that page before the address is reported.
void WebView::Fail(std::string url, std::string_view reason) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws, and the page is built in
  const PageFiles notice{.address = url, .html = Resources::BuiltIn().Read("web/error.html").value()};
  Show(std::make_shared<WebPage>(notice, m_scroll->ViewSize()));
  m_options.onError(fmt::format("{}: {}", url, reason));
}

void WebView::FollowLink(const std::string& url) {
  if (!WebAddress::IsSecure(url)) return m_options.onError(url + ": only HTTPS links are followed");
  // On page a, a link to a#b only scrolls, while a link to plain a loads the page again.
  const bool staysOnPage =
      url.find('#') != std::string::npos &&
      WebAddress::WithoutFragment(url) == WebAddress::WithoutFragment(m_content->Page()->Files().address);
  if (!staysOnPage) return LoadURL(url);
  // ScrollToFragment reads the fragment from here.
  m_url = url;
  ScrollToFragment();
}

void WebView::ScrollToFragment() {
  const std::string_view fragment = WebAddress::Fragment(m_url);
  // Anchors are measured from the top, so the move below has to start there. An unknown name moves
  // by 0 and stays at the top.
  m_scroll->ResetPosition();
  if (fragment.empty()) return;
  m_scroll->MoveRelative({0, m_content->Page()->FindAnchor(fragment).value_or(0)});
  // An anchor near the end of the page would otherwise pull the content past its last line.
  m_scroll->RestrictWithinBounds();
}

}  // namespace fk
