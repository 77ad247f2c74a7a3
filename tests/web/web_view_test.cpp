/*
 * Runs a small HTTPS site on the local machine and lets a web view visit it, checking what is
 * loaded, shown and reported. Tests put pages in a map that the site's handler reads on other
 * threads, which is why a mutex guards it. The view reports messages, failures and finished pages
 * into three lists, and the helpers run frames until the awaited address stands last among the
 * loaded ones. Pointer and wheel input exercise scrolling and links.
 */
#include "engine/web/web_view.h"

#include <httplib.h>

#include "engine/net/web_request.h"
#include "engine/web/page_widget.h"
#include "server/state/certificates.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A count of zero or less gives an empty string.
std::string Repeat(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// A view of 400 by 400 in the middle of the screen, and a site for it to visit.
class WebViewTest : public EngineTest {
 protected:
  // The order matters: the authority is trusted before the view makes a request, the port is bound
  // before the address is put together, and the thread starts once both are settled.
  WebViewTest() {
    WebRequest::TrustOnly(m_keys.authority);
    // One request per connection, so stopping the site does not have to wait for idle connections
    // to time out.
    m_site.set_keep_alive_max_count(1);
    // Runs on the server's threads, so the map is read under the lock. A path that no test has
    // served gives a 404.
    m_site.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(m_mutex);
      response.status = m_files.contains(request.path) ? 200 : 404;
      if (response.status == 200) response.set_content(m_files.at(request.path), "text/html");
    });
    m_origin = fmt::format("https://127.0.0.1:{}", m_site.bind_to_any_port("127.0.0.1"));
    m_thread = std::jthread([this] { m_site.listen_after_bind(); });
    while (!m_site.is_running()) std::this_thread::yield();

    m_view = Make("<node><WebView/></node>")->Get<WebView>();
    // The callbacks are bound to the view and write to lists that belong to the fixture.
    const auto keepIn = [this](std::vector<std::string>& list) {
      return Bind(m_view, [&list](const std::string& text) { list.push_back(text); });
    };
    m_view->Init({.onMessage = keepIn(m_messages), .onError = keepIn(m_failures), .onLoaded = keepIn(m_loaded)});
    // The margins leave 400 by 400 on a screen of 640 by 1136: 640 - 2 × 120 and 1136 - 2 × 368.
    m_view->SetMargins(120, 368, 120, 368);
    m_view->SetVisibility(true);
  }
  // Stopping makes the listening call return, without which joining the thread would wait for
  // ever.
  ~WebViewTest() override { m_site.stop(); }

  void Serve(const std::string& path, std::string body) {
    const std::lock_guard lock(m_mutex);
    m_files[path] = std::move(body);
  }
  // Looks at the last address alone, so waiting for the page that was loaded last is satisfied by
  // that earlier load.
  bool HasLoaded(const std::string& path) {
    return RunUntil([&] { return !m_loaded.empty() && m_loaded.back() == m_origin + path; });
  }
  bool Open(const std::string& path) {
    m_view->LoadURL(m_origin + path);
    return HasLoaded(path);
  }
  PageWidget& Content() { return *m_view->GetNode()->GetInChildren<PageWidget>(); }

  // Declaration order carries meaning here: the keys need the folder and the site needs the keys.
  // The thread is declared after the site and so is joined before the site is destroyed.
  TempFolder m_folder;
  server::Certificates m_keys = server::Certificates::LoadOrCreate(m_folder.Path());
  std::mutex m_mutex;
  std::map<std::string, std::string> m_files;
  httplib::SSLServer m_site{m_keys.certificate.c_str(), m_keys.privateKey.c_str()};
  std::jthread m_thread;
  std::string m_origin;
  std::vector<std::string> m_messages, m_failures, m_loaded;
  Ref<WebView> m_view;
};

TEST_F(WebViewTest, LoadsStyleSheetsAndPicturesAndNamesThoseThatFail) {
  Serve("/news/index.html", R"(<link rel="stylesheet" href="../style/a.css"><img src="logo.png"><img src="text.png">)");
  Serve("/style/a.css", "@import url(b.css); body { margin: 0 }");
  // The two sheets import each other, so loading has to end despite the circle. The rule for
  // pictures stands in the inner sheet: two top margins of 500 and the logo's own height give the
  // least height expected below.
  Serve("/style/b.css", "@import url(a.css); @import url(gone.css); img { display: block; margin-top: 500px }");
  Serve("/news/logo.png", *Resources::BuiltIn().Read("pictures/logo.png"));
  Serve("/news/text.png", "no picture");
  ASSERT_TRUE(Open("/news/index.html"));
  EXPECT_GE(Content().Height(), 1000 + Resources::Load<Texture>("pictures/logo")->Height());
  EXPECT_THAT(m_failures, ElementsAre(HasSubstr("/news/text.png: "), HasSubstr("/style/gone.css: ")));
}

TEST_F(WebViewTest, ADragScrollsAndATapFollowsTheLinkUnderIt) {
  Serve("/", R"(<style>a { display: block; height: 400px } body { margin: 0 }</style>
                <a href="#end">Down</a><a href="file:///etc/passwd">Out</a><a id="end" href="next"><b>On</b></a>)");
  Serve("/next", "<html style='display: table-cell'><p>Short <b>and sloppy</p></div>");
  ASSERT_TRUE(Open("/"));
  // The page is three links of 400 each. Dragging up by 300 shows the part from 300 to 700, whose
  // middle, 500, lies on the second link. The finger rests for a second before it lifts, so the
  // page is not still moving at the tap.
  Pointer(InputEvent::Type::PointerDown, {0, -150});
  for (const float y : {-100, 0, 150}) Pointer(InputEvent::Type::PointerMove, {0, y});
  RunSeconds(1);
  Pointer(InputEvent::Type::PointerUp, {0, 150});
  Tap({0, 0});
  EXPECT_THAT(m_failures, ElementsAre(StartsWith("file:")));

  // The wheel takes the page back to the top, where the middle is on the first link. That one
  // jumps to the end, which puts the third link under the same spot.
  Global<Input>().Post({.type = InputEvent::Type::Wheel, .delta = {0, -1000}});
  Tap({0, 0});
  EXPECT_EQ(m_view->Url(), m_origin + "/#end");
  Tap({0, 0});
  ASSERT_TRUE(HasLoaded("/next"));
  // The next page is short and has unclosed tags and a table cell for its root, yet its content
  // must still fill the whole view.
  EXPECT_EQ(Content().WorldRect(), Rect::Around({}, {400, 400}));
}

TEST_F(WebViewTest, ABrokenPageIsNamed) {
  Serve("/deep", Repeat("<div>", 15000));
  Serve("/tables", Repeat("<table><tr><td>", 30));
  Serve("/large", Repeat("<b>", 100000));
  Serve("/span", "<table><tr><td colspan=2000000000>x");
  Serve("/binary", *Resources::BuiltIn().Read("pictures/logo.png"));
  for (const char* path : {"/deep", "/tables", "/large", "/span", "/binary", "/missing"}) {
    // Clearing the list first ties the one failure expected to this path. The cases differ in
    // kind: deep nesting, nested tables, sheer length, a huge column span, a picture in place of
    // text and a page not served.
    m_failures.clear();
    m_view->LoadURL(m_origin + path);
    ASSERT_TRUE(RunUntil([&] { return !m_failures.empty(); })) << path;
    EXPECT_THAT(m_failures, ElementsAre(StartsWith(m_origin + path + ": ")));
  }
  EXPECT_THAT(m_loaded, IsEmpty());
}

TEST_F(WebViewTest, BlankingOrDestroyingTheViewGivesUpTheLoad) {
  Serve("/", "Hello");
  m_view->LoadURL(m_origin + "/");
  // Lets the request get under way, so that blanking has a load to give up and not merely one that
  // never began.
  RunFrames();
  m_view->LoadURL(WebView::kBlankPage);
  RunSeconds(1);
  EXPECT_EQ(Content().Page(), nullptr);

  m_view->LoadURL(m_origin + "/");
  RunFrames();
  // The view goes while its second load is pending. One second later the list holds the blank page
  // alone, so neither abandoned load reported itself.
  m_view->GetNode()->Destroy();
  RunSeconds(1);
  EXPECT_THAT(m_loaded, ElementsAre(WebView::kBlankPage));
}

TEST_F(WebViewTest, AnswersOnlyTheUserAgentScript) {
  m_view->EvaluateJS(WebView::kUserAgentScript);
  m_view->EvaluateJS("alert(1)");
  // No frames are run first, so both the answer and the refusal must come within the call.
  EXPECT_THAT(m_messages, ElementsAre(StartsWith("ua=Mozilla/5.0")));
  EXPECT_THAT(m_failures, ElementsAre(HasSubstr("alert(1)")));
}

}  // namespace
}  // namespace fk
