#include <SDL.h>

#include "engine/render/device.h"
#include "tests/support/engine_test.h"

namespace fk {
namespace {

class DeviceTest : public EngineTest {
 protected:
  bool Show() { return m_device.Show(m_engine.BuildFrame()); }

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

}  // namespace
}  // namespace fk
