/*
 * Builds a small stage from a template and checks how its components give a camera a texture to
 * draw into and take it away again. The picture and the camera must share one texture while its
 * owner lives.
 */
#include "screens/monster/effect_scene/render_targets.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

// A width of 0 is the missing side that the screen's width fills in; the height of 300 is used as
// given.
constexpr const char* kStage = R"(
<node name="Stage">
  <node name="Shot"><Camera/><RenderTextureCamera/></node>
  <TextureView name="Picture"/>
  <RenderTargetForWidgets m_camera="Shot" m_widgetTexture="Picture" m_width="0" m_height="300"/>
</node>)";

class RenderTargetsTest : public GameTest {
 protected:
  void SetUp() override {
    SignIn();
    m_stage = Ref<Node>(Template::Parse(kStage)->Instantiate());
    // Gives the new components a frame to set themselves up.
    m_play.RunFrame();
  }
  Camera& Shot() const { return *m_stage->Find("Shot")->Get<Camera>(); }

  Ref<Node> m_stage;
};

TEST_F(RenderTargetsTest, AMissingSideIsTheScreensAndTheTextureGoesWithItsOwner) {
  const TexturePtr texture = m_stage->Find("Picture")->Get<TextureView>()->GetTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Size(), Vec2(kScreenSize.x, 300));
  EXPECT_EQ(Shot().TargetTexture(), texture);

  m_stage->Get<RenderTargetForWidgets>()->DestroyComponent();
  // The component's removal shows after the next frame.
  m_play.RunFrame();
  EXPECT_EQ(Shot().TargetTexture(), nullptr);
}

TEST_F(RenderTargetsTest, ACameraDrawsIntoItsTextureWhileItIsEnabled) {
  auto* camera = m_stage->Find("Shot")->Get<RenderTextureCamera>();
  const TexturePtr texture = Texture::RenderTarget(64, 64);
  camera->SetRenderTexture(texture);
  // Disabling takes the texture off the camera, but the component remembers it and puts it back
  // when enabled.
  camera->SetEnabled(false);
  EXPECT_EQ(Shot().TargetTexture(), nullptr);
  camera->SetEnabled(true);
  EXPECT_EQ(Shot().TargetTexture(), texture);
}

}  // namespace
}  // namespace fk
