/*
 * Checks the ticker, a single banner and the banner slider against data that is current, expired
 * or not yet due. Every test starts signed in, with the banner data in its model. Periods are set
 * relative to the server's time, and the slider tests expire banners by changing the model's own
 * data.
 */
#include "net/client/server_timer.h"
#include "screens/home/news/banner_manager.h"
#include "screens/home/news/ui_banner.h"
#include "screens/home/news/ui_banner_slider.h"
#include "screens/home/news/ui_ticker.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

using namespace std::chrono_literals;

class NewsTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }
  static DateTime Now() { return UnixTime::FromUnixTime(ServerTimer::Now()); }
  // Gives the model's own object, not a copy, so a changed EndTime is seen by the slider too.
  static std::shared_ptr<BannerData> Banner(int id) { return BannerMasterModel::GetModel()->GetData(id); }
  UIBannerSlider* OpenSlider() {
    UIBase* home = CreateWindow(ResourceId::Home);
    home->Open();
    Play("wait window Home");
    return home->GetNode()->GetInChildren<UIBannerSlider>();
  }
};

TEST_F(NewsTest, TheTickerGoesRoundByPriorityWithinEachPeriod) {
  auto* ticker = CreateWindow(ResourceId::Footer)->GetNode()->GetInChildren<UITicker>();
  EXPECT_EQ(ticker->GetMessage(), "");
  std::vector<std::shared_ptr<TickerModelInfo>> messages;
  for (const TickerModelInfo& message : {TickerModelInfo{.Priority = 1, .Text = "ends now", .EndTime = Now()},
                                         {.Priority = 2, .Text = "over", .EndTime = Now() - 1s},
                                         {.Priority = 3, .Text = "starts now", .StartTime = Now()},
                                         {.Priority = 4, .Text = "not yet", .StartTime = Now() + 1s}}) {
    messages.push_back(std::make_shared<TickerModelInfo>(message));
  }
  ticker->SetMessages(messages);
  // Both ends of a period count as inside it, while one second beyond either end is out. That
  // leaves priorities 3 and 1, highest first, and the third call starts again from the top.
  for (const char* expected : {"starts now", "ends now", "starts now"}) EXPECT_EQ(ticker->GetMessage(), expected);
}

TEST_F(NewsTest, ABannerShowsItsLatestDataAndIgnoresTapsWithoutAny) {
  auto* banner = Template::Parse(R"(<use piece="banner"/>)")->Instantiate<UIBanner>();
  const auto* picture = banner->GetNode()->GetInChildren<TextureView>();
  std::vector<int> tapped;
  banner->OnClick += Unowned([&](const BannerData& data) { tapped.push_back(data.Id); });

  // The second picture is in the cache, so it overtakes the first.
  BannerManager* manager = BannerManager::instance();
  const TexturePtr cached = Resources::Load<Texture>("pictures/logo");
  manager->AddTextureToCache(Banner(2)->SpriteName, cached);
  banner->SetBanner(Banner(1));
  banner->SetBanner(Banner(2));
  // Only when the first picture has arrived could it wrongly replace the second, so the check has
  // to wait for it.
  RunUntil([&] { return manager->GetTextureFromCache(Banner(1)->SpriteName) != nullptr; });
  Play("tap Banner");
  EXPECT_EQ(picture->GetTexture(), cached);

  banner->SetBanner(nullptr);
  Play("tap Banner");
  EXPECT_FALSE(picture->IsActiveAndEnabled());
  // The tap on the emptied banner added nothing, and the earlier one reported the latest data.
  EXPECT_EQ(tapped, std::vector{2});
}

TEST_F(NewsTest, TheSliderSkipsExpiredBannersAndIgnoresTapsWhileSliding) {
  Banner(3)->EndTime = Now() - 1s;
  UIBannerSlider* slider = OpenSlider();
  // With 3 expired, the first tap goes back from 1 to 2. If the second tap counted during the
  // slide, it would lead to 1 again.
  Play("tap Banners/Prev\ntap Banners/Prev");
  EXPECT_EQ(slider->GetCurrentBannerData()->Id, 2);
  // No tap is made here: the slider moves on by itself.
  RunUntil([&] { return slider->GetCurrentBannerData()->Id == 1; });

  Banner(1)->EndTime = Banner(2)->EndTime = Now() - 1s;
  // All three banners have now expired, and displaying again must leave no slider.
  slider->Display();
  Play("expect count Banners/Slider 0");
}

}  // namespace
}  // namespace fk
