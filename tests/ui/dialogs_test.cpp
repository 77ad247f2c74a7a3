/*
 * Tests the web window, the web panel, the name window and the message popup in a client that has
 * signed in to the local server. A test opens its window from code, then presses, types and waits
 * through scenario steps given to Play, and at the end reads the result from the view, the model
 * or the log. Server refusals are set up before the action that meets them.
 */
#include "app/core/logger.h"
#include "engine/engine.h"
#include "engine/web/web_view.h"
#include "model/account/user_model.h"
#include "model/storage/local_data_model.h"
#include "tests/support/game_test.h"
#include "ui/framework/dialogs/ui_message_popup.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/web/web_view_manager.h"

namespace fk {
namespace {

using testing::HasSubstr;

class DialogsTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }
};

TEST_F(DialogsTest, AddressesAreFilledEscapedAndKeptToTheWeb) {
  // The ampersand would split the query in two if it were put into the address unescaped.
  LocalDataModel::GetModel()->SetValue(LocalDataModel::kLoginCode, "a&b");
  auto* window = CreateWindow<UIWebViewWindow>(ResourceId::WebViewWindow);
  const auto* view = window->GetNode()->GetInChildren<WebView>();
  window->Open();
  // The same [USER_CODE] gives a%26b under https and nothing under plain http. A space becomes %20
  // and a lone percent sign %25, while a file address is replaced by a blank page.
  const std::pair<const char*, const char*> cases[] = {
      {"https://127.0.0.1:1/a b?u=[USER_CODE]&v=[APP_VERSION]", "https://127.0.0.1:1/a%20b?u=a%26b&v=1.0.1"},
      {"http://127.0.0.1:1/100%?u=[USER_CODE]", "http://127.0.0.1:1/100%25?u="},
      {"file:///etc/passwd", "about:blank"},
  };
  for (const auto& [asked, loaded] : cases) {
    window->ShowWebview(asked);
    EXPECT_EQ(view->Url(), loaded);
  }
}

// The margins are whole pixels, from half-sizes cut to whole units, so at a window of half the screen the view may
// miss its widget by a unit or two.
TEST_F(DialogsTest, TheViewCoversItsWidgetAndFollowsItWhenTheWindowChangesSize) {
  auto* window = CreateWindow<UIWebViewWindow>(ResourceId::WebViewWindow);
  window->Open();
  m_play.RunFrame();
  auto* view = window->GetNode()->GetInChildren<WebView>();
  auto* widget = view->GetNode()->Get<Widget>();
  // Measures the view's first child, anew at each call, because that is what gets laid out over
  // the widget.
  const auto shown = [&] { return view->GetNode()->Child(0)->Get<Widget>()->WorldRect(); };
  const auto expectNear = [](const Rect& got, const Rect& want, float within) {
    EXPECT_NEAR(got.left, want.left, within);
    EXPECT_NEAR(got.right, want.right, within);
    EXPECT_NEAR(got.top, want.top, within);
    EXPECT_NEAR(got.bottom, want.bottom, within);
  };
  expectNear(shown(), widget->WorldRect(), 1);

  // A changed widget alone causes no new layout: the view stays 580 wide until the screen size
  // changes too.
  widget->SetSize({401, 301});
  m_play.RunFrame();
  EXPECT_EQ(shown().Width(), 580) << "laid out again although the window kept its size";

  Application& application = Global<Application>();
  application.screenWidth = 320;
  application.screenHeight = 568;
  m_play.RunFrame();
  // Half of 401 by 301 is 200.5 by 150.5, cut to 200 and 150, so the view should be 400 by 300
  // around the widget's centre.
  const Rect cut = Rect::Around(widget->GetNode()->WorldPosition(), {400, 300});
  expectNear(shown(), cut, 2);
  application.screenWidth = 640;
  application.screenHeight = 1136;
  m_play.RunFrame();
  // Back at the full size the cut to 400 by 300 remains, but rounding to pixels no longer adds an
  // error.
  expectNear(shown(), cut, 0.01f);
}

TEST_F(DialogsTest, TheRankingPageGetsTheUserCodeAndTheLogDoesNot) {
  const std::string code = LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode);
  std::string log;
  // Declared after log and so destroyed before it, which ends the listening while the string still
  // exists.
  const Lifetime listening;
  m_play.onLog += Bind(listening, [&](std::string_view line) { log += line; });
  Logger::Init(true);
  UIManagerHelper::OpenWebview(WebViewPage::Ranking);
  RunUntil([&] { return log.find("CallFromJS[ua=") != log.npos; });
  const auto* view = Global<World>().Find<WebView>();
  EXPECT_THAT(view->Url(), testing::EndsWith("/ranking/user?user_code=" + code));
  // The masked form must be there, or the next check would also pass if the address had never been
  // logged. The log holds all lines since the listener was added, so the code may appear in none
  // of them.
  EXPECT_THAT(log, HasSubstr("user_code=***"));
  EXPECT_THAT(log, Not(HasSubstr(code)));
  Play("back\nwait closed WebViewWindow");
  // The view is read after its window has closed, so this relies on the window being kept and not
  // destroyed.
  EXPECT_EQ(view->Url(), "about:blank");
}

TEST_F(DialogsTest, APanelShowsOnlyTheLatestPageAndNothingWhenItCannotLoad) {
  // The refusal holds for one request, so the later calls can load the panel. The error has to be
  // allowed, since an error in the log otherwise throws.
  Play("server refuse /release/1.0.1/Android/web_view_panel 404 1\nallow error web_view_panel");
  WebViewManager::instance()->Display(WebViewPage::Help);
  // After a whole second there is still one request, so a failed load is not repeated by itself.
  Play("wait 1\nexpect requests /release/1.0.1/Android/web_view_panel 1\nexpect count WebViewPanel 0");

  WebViewManager::instance()->Display(WebViewPage::Help);
  // No frame runs between the two calls, so both ask while the panel is still loading. The extra
  // half second below gives a second panel time to show up before they are counted.
  WebViewManager::instance()->Display(WebViewPage::PrivacyPolicy);
  Play("wait node WebViewPanel\nwait 0.5\nexpect count WebViewPanel 1");
  EXPECT_THAT(Global<World>().Find<WebView>()->Url(), testing::EndsWith("/privacy/index.html"));
}

TEST_F(DialogsTest, TheNameWindowStaysOpenUntilTheServerTakesTheName) {
  UIManager::OpenUI(ResourceId::EditUserNameWindow);
  // Erasing leaves the field empty, which turns Ok off. The refusal is spent on the first tap, so
  // the name has to survive the error dialog and is accepted at the second tap without being typed
  // again.
  Play(R"(tap EditUserNameWindow/Input
          erase 10
          wait node Ok/Off
          type Kit
          server refuse /user/setnickname 10015 1
          tap EditUserNameWindow/Ok
          expect text CommonWindow/Title Name not allowed
          tap CommonWindow/Ok
          wait closed CommonWindow
          expect text Input/Value Kit
          tap EditUserNameWindow/Ok/On
          wait closed EditUserNameWindow)");
  EXPECT_EQ(UserModel::GetModel()->Self()->Nickname, "Kit");
}

TEST_F(DialogsTest, AMessagePopupClosesByItselfOrAtAPress) {
  auto* popup = CreateWindow<UIMessagePopup>(ResourceId::MessagePopup);
  popup->Open("Saved");
  // Still open at 2.8 seconds and closed within one more, so the popup's own time ends between 2.8
  // and 3.8 seconds.
  Play("wait 2.8");
  EXPECT_TRUE(popup->IsOpend());
  Play("wait closed MessagePopup 1");
  popup->Open("Saved again");
  // The limit of one second is well short of the time the popup stays by itself, so it must be the
  // press that closes it.
  Play("wait window MessagePopup\ntap 20 20\nwait closed MessagePopup 1");
}

}  // namespace
}  // namespace fk
