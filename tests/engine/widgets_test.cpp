/*
 * Builds small widget trees from markup, sends them pointer and key input, and checks the results
 * through hit tests, widget state and captured pixels. Positions for input have their origin in
 * the middle of the screen, while pixel positions count from the top left corner, so the middle is
 * pixel (320, 568). Input that is posted directly needs frames to run before its effect is
 * checked.
 */
#include "engine/platform/files.h"
#include "engine/render/device.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace fk {
namespace {

using Type = InputEvent::Type;

class WidgetsTest : public EngineTest {
 protected:
  std::string HitAt(Vec2 point) {
    const Node* hit = Global<Input>().Raycast(point);
    return hit ? hit->Name() : "";
  }
  std::array<int, 3> ColorAt(const Pixels& pixels, int x, int y) {
    // Pixels lie row after row with four bytes each; the fourth, alpha, is left out of the result.
    const uint8_t* pixel = &pixels.bytes[4 * (y * pixels.width + x)];
    return {pixel[0], pixel[1], pixel[2]};
  }
};

TEST_F(WidgetsTest, TouchesRankByPanelThenDepthThenTreeAndAreClipped) {
  Make(R"(<node>
    <node><Panel depth="1" clip="100"/><Sprite name="Clipped" size="600"><BoxCollider/></Sprite></node>
    <Widget name="Deep" size="200" depth="5"><BoxCollider/></Widget>
    <Widget name="Early" size="400"><BoxCollider/></Widget>
    <Widget name="Late" size="300"><BoxCollider/></Widget>
    <Widget name="Behind" size="500" depth="99"><Panel layer="Background" depth="99"/><BoxCollider/></Widget>
  </node>)");
  // Sizes are centred, so a size of 200 reaches to 100. Clipped wins at 0 by its panel, but ends
  // at 50 despite its size of 600, which is why 275 hits nothing. Late beats Early at equal depth
  // by coming later in the tree. Behind has the greatest depth, yet its layer puts it under the
  // rest.
  const std::pair<float, const char*> cases[] = {{0, "Clipped"}, {75, "Deep"},    {125, "Late"},
                                                 {175, "Early"}, {225, "Behind"}, {275, ""}};
  for (const auto& [x, name] : cases) EXPECT_EQ(HitAt({x, 0}), name);
}

TEST_F(WidgetsTest, ADragThatScrollsCancelsTheTapAndTheListStaysInBounds) {
  Node* list =
      Make(R"(<ScrollView name="List" size="200,300"><Grid name="Grid" cell="200,100" columns="1"/></ScrollView>)");
  int taps = 0;
  for (int row = 0; row < 11; ++row) {
    Node* cell =
        Make(fmt::format(R"(<Widget name="Row{}" size="200,100"><Button/></Widget>)", row), list->Find("Grid"));
    cell->Get<Button>()->onTap += Unowned([&] { ++taps; });
    cell->SetActive(row != 1);
  }
  list->GetInChildren<Grid>()->Reposition();
  list->Get<ScrollView>()->ResetPosition();
  // The view spans 150 up and down from the middle. The inactive Row1 takes no place, so Row2 is
  // second and covers the middle.
  EXPECT_EQ(HitAt({0, 0}), "Row2");
  EXPECT_EQ(HitAt({0, -160}), "");
  Tap({0, 0});

  Pointer(Type::PointerDown, {0, -100});
  // The finger travels 350 units, and ten rows of 100 exceed the view of 300 by 700. The three
  // seconds after the release let the list come to rest at its end.
  for (float y = -50; y <= 250; y += 50) Pointer(Type::PointerMove, {0, y});
  Pointer(Type::PointerUp, {0, 250});
  RunSeconds(3);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(list->Get<ScrollView>()->ScrollAmount(), 1);
  EXPECT_EQ(HitAt({0, -149}), "Row10");
}

TEST_F(WidgetsTest, LabelsMeasureWrapAndShrink) {
  Label* label = Make(R"(<Label name="Label" font="30" text="one two"/>)")->Get<Label>();
  const Vec2 oneLine = label->Size();
  label->SetText("[FF0000]one[-] two");
  // Colour tags take no room while markup is on; once it is off they are printed like other text
  // and widen the label.
  EXPECT_EQ(label->Size(), oneLine);
  label->SetMarkup(false);
  EXPECT_GT(label->Width(), oneLine.x);

  // The second text has no spaces, so it can only wrap between characters.
  for (const char* text : {"some words that need several lines", "空白のない長い日本語の文章も折り返します"}) {
    label->SetText(text);
    label->SetSize({150, 60});
    label->SetOverflow(Label::Overflow::ResizeHeight);
    EXPECT_LE(label->PrintedSize().x, 150);
    EXPECT_GT(label->Height(), 100);
    label->SetOverflow(Label::Overflow::ShrinkContent);
    EXPECT_LE(label->PrintedSize().y, 60);
  }
}

TEST_F(WidgetsTest, TextInputCountsCharactersAndMasksPasswords) {
  Node* node = Make(R"(<Label name="Field" size="200,50"><TextInput label="." limit="3" password="true"/></Label>)");
  TextInput* input = node->Get<TextInput>();
  int changes = 0;
  input->onChange += Unowned([&] { ++changes; });
  Tap({});
  Global<Input>().Post({.type = Type::Text, .text = "あ\nいうえ"});
  Global<Input>().Post({.type = Type::KeyDown, .key = Key::Erase});
  RunFrames();
  // The line break is dropped and the limit keeps three of the four letters; erasing then removes
  // one. These letters take three bytes each in UTF-8, so counting bytes would give another
  // result.
  EXPECT_EQ(input->Value(), "あい");
  EXPECT_EQ(node->Get<Label>()->Text(), "**");
  // A byte that is not valid UTF-8 must be survived too. The three changes are the typed text, the
  // erasing and this call.
  input->SetValue("\xFF");
  EXPECT_EQ(changes, 3);
}

TEST_F(WidgetsTest, TheHintShowsOnlyOverAnEmptyFieldThatIsNotBeingTyped) {
  Node* node = Make(R"(<Label name="Field" size="200,50"><TextInput label="." placeholder="Hint"/>
                         <Label name="Hint" text="Name"/></Label>)");
  const Node* hint = node->Find("Hint");
  const auto shows = [&] {
    // Frames run first, so that the hint can follow the latest change of focus or value.
    RunFrames();
    return hint->IsActiveSelf();
  };
  EXPECT_TRUE(shows());
  Tap({});
  EXPECT_FALSE(shows());
  Global<Input>().SetFocus(nullptr);
  EXPECT_TRUE(shows());
  node->Get<TextInput>()->SetValue("Kit");
  EXPECT_FALSE(shows());
}

TEST_F(WidgetsTest, ACameraKeepsTranslucentColoursClean) {
  Node* top = Make(R"(<node>
    <Sprite sprite="white" size="640,1136"/>
    <Camera name="Stage" at="5000,0" size="100"><Sprite name="Upper" at="0,25" sprite="white" size="100,50" color="#FF000080"/></Camera>
    <TextureView name="View" size="200"/>
  </node>)");
  const TexturePtr target = Texture::RenderTarget(64, 64);
  top->GetInChildren<Camera>()->SetTargetTexture(target);
  top->GetInChildren<TextureView>()->SetTexture(target);
  const Pixels screen = m_engine.Capture();
  // Half transparent red over white keeps red at 255 and lowers the others to 127. Multiplying by
  // alpha a second time when the target is drawn would darken the red to about 191.
  EXPECT_THAT(ColorAt(screen, 320, 520), testing::ElementsAre(255, 127, 127));
  EXPECT_THAT(ColorAt(screen, 320, 620), testing::ElementsAre(255, 255, 255));
}

// A picture that a screenshot wrote reads back the same, with its alpha multiplied in as it is drawn.
TEST_F(WidgetsTest, AWrittenPictureReadsBackAndDrawsPremultiplied) {
  const TempFolder folder;
  Pixels picture{8, 8, {}};
  for (int pixel = 0; pixel < picture.width * picture.height; ++pixel)
    picture.bytes.insert(picture.bytes.end(), {200, 100, 50, 128});
  Device::SavePng(picture, folder.Path() / "picture.png");
  const TexturePtr texture = Texture::Decode(ReadWholeFile(folder.Path() / "picture.png").value_or(""));
  ASSERT_TRUE(texture);
  auto* view = Make(R"(<TextureView name="View" size="200"/>)")->Get<TextureView>();
  view->SetTexture(texture);
  // With alpha 128 of 255, the colour 200, 100, 50 is roughly halved, and nothing lies behind it
  // to add light.
  EXPECT_THAT(ColorAt(m_engine.Capture(), 320, 568), testing::ElementsAre(100, 50, 25));
  // Its pixels are gone once it was drawn, and the file is decoded again for another variant.
  view->SetGrey(true);
  const std::array<int, 3> grey = ColorAt(m_engine.Capture(), 320, 568);
  // Grey draws the channels closer together but keeps their order, so the picture is not fully
  // drained of colour.
  EXPECT_TRUE(grey[0] < 100 && grey[0] > grey[1] && grey[1] > grey[2] && grey[2] > 25) << testing::PrintToString(grey);
}

}  // namespace
}  // namespace fk
