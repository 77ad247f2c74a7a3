#include <SDL.h>

#include "engine/render/device.h"
#include "tests/support/engine_test.h"

namespace fk {
namespace {

class DeviceTest : public EngineTest {
 protected:
  bool Show() { return m_device.Show(m_engine.BuildFrame()); }
  Pixels Capture() { return m_device.Capture(m_engine.BuildFrame()).Read(); }

  Device m_device{"", false};
};

// A still frame is drawn once. It is drawn again after a change to the scene, to a texture, or to the window.
TEST_F(DeviceTest, AStillFrameIsDrawnOnlyOnce) {
  Node* sprite = Make(R"(<Sprite name="Box" sprite="white" size="100"/>)");
  const TexturePtr picture = Texture::FromPixels({2, 2, std::vector<uint8_t>(16, 255)});
  Make(R"(<TextureView name="View" at="0,200" size="50"/>)")->Get<TextureView>()->SetTexture(picture);
  EXPECT_TRUE(Show());
  EXPECT_FALSE(Show());

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a moved sprite", [&] { sprite->SetPosition({10, 0}); }},
      {"a new sprite", [&] { Make(R"(<Sprite name="Dot" sprite="white" size="20"/>)"); }},
      {"a written texture", [&] { picture->Write(0, 0, {1, 1, {0, 0, 0, 255}}); }},
      {"an uncovered window",
       [] {
         SDL_Event exposed{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}};
         SDL_PushEvent(&exposed);
         SDL_FlushEvent(SDL_WINDOWEVENT);
       }},
  };
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_TRUE(Show()) << change;
    EXPECT_FALSE(Show()) << change;
  }
}

// What was written over a texture reaches the driver when the texture is next drawn: each part in its place on a clear
// ground, in every variant, those written after its first drawing too. On a texture for pictures, each picture has its
// silhouette beside it. One that grows keeps them.
TEST_F(DeviceTest, PartsWrittenOverATextureAreDrawnInTheirPlacesInEveryVariant) {
  using Rgb = std::array<int, 3>;
  const TexturePtr page = Texture::ForPictures(4, 2);
  page->WriteWhenDrawn(0, 0, Texture::FromPixels({1, 1, {255, 0, 0, 255}}));
  // Its 4 by 2 pixels, each 100 pixels wide on the screen.
  auto* view = Make(R"(<TextureView name="Page" size="400,200"/>)")->Get<TextureView>();
  view->SetTexture(page);
  const auto at = [](const Pixels& screen, int column, int row, int rowHeight = 100) {
    const int x = 120 + 100 * column + 50, y = 468 + rowHeight * row + rowHeight / 2;
    const uint8_t* pixel = &screen.bytes[4 * (static_cast<size_t>(y) * screen.width + x)];
    return Rgb{pixel[0], pixel[1], pixel[2]};
  };
  // Up to a trace of a neighbour, where the driver samples between two pixels.
  const auto near = [](Rgb expected) {
    constexpr int kTrace = 5;
    return testing::ElementsAre(testing::AllOf(testing::Ge(expected[0] - kTrace), testing::Le(expected[0] + kTrace)),
                                testing::AllOf(testing::Ge(expected[1] - kTrace), testing::Le(expected[1] + kTrace)),
                                testing::AllOf(testing::Ge(expected[2] - kTrace), testing::Le(expected[2] + kTrace)));
  };
  const Rgb red{255, 0, 0}, green{0, 128, 0}, white{255, 255, 255}, clear{0, 0, 0};

  Pixels screen = Capture();
  EXPECT_THAT(at(screen, 0, 0), near(red));
  EXPECT_THAT(at(screen, 2, 0), near(white));
  const std::pair<int, int> unwritten[] = {{1, 0}, {0, 1}, {1, 1}, {3, 0}, {3, 1}};
  for (const auto& [column, row] : unwritten) EXPECT_THAT(at(screen, column, row), near(clear)) << column << "," << row;

  page->Write(1, 1, {1, 1, {0, 128, 0, 255}});
  screen = Capture();
  EXPECT_THAT(at(screen, 0, 0), near(red));
  EXPECT_THAT(at(screen, 1, 1), near(green));
  EXPECT_THAT(at(screen, 3, 1), near(white));
  EXPECT_THAT(at(screen, 0, 1), near(clear));

  view->SetGrey(true);
  screen = Capture();
  const Rgb greyRed = at(screen, 0, 0), greyGreen = at(screen, 1, 1);
  EXPECT_TRUE(greyRed[0] > greyRed[1] && greyRed[1] > 0 && greyRed[0] < 200) << testing::PrintToString(greyRed);
  EXPECT_TRUE(greyGreen[1] > greyGreen[0] && greyGreen[0] > 0) << testing::PrintToString(greyGreen);
  EXPECT_THAT(at(screen, 2, 0), near(white));
  EXPECT_THAT(at(screen, 3, 1), near(white));
  EXPECT_THAT(at(screen, 1, 0), near(clear));

  // Twice as tall, it shows in rows half as high, with what it had in the same places and clear below.
  page->GrowTo(4);
  page->Write(0, 3, {1, 1, {0, 0, 255, 255}});
  view->SetGrey(false);
  screen = Capture();
  EXPECT_THAT(at(screen, 0, 0, 50), near(red));
  EXPECT_THAT(at(screen, 1, 1, 50), near(green));
  EXPECT_THAT(at(screen, 0, 3, 50), near({0, 0, 255}));
  EXPECT_THAT(at(screen, 2, 3, 50), near(white));
  EXPECT_THAT(at(screen, 0, 2, 50), near(clear));
}

}  // namespace
}  // namespace fk
