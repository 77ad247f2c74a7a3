/*
 * Checks the helpers that convert text, dates, cells and map positions, then stored collections,
 * instant centring and the settings file. Bad input is mixed in with good to pin down what comes
 * back in place of a value. The tests that store something do so in a temporary folder, and the
 * date test fixes the clock's offset before it compares.
 */
#include "app/core/settings.h"
#include "app/geometry/cells.h"
#include "app/geometry/map_util.h"
#include "app/util/format.h"
#include "app/util/parse_util.h"
#include "app/util/player_prefs_utility.h"
#include "app/util/text_forms.h"
#include "app/widgets/widget_extensions.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using UtilitiesTest = EngineTest;

// Rounding goes by the decimal form: 2.5 gives 3, and 1.15f gives 1.2 although the stored float
// lies just below 1.15. Padding counts characters and not bytes, so é, two bytes in UTF-8, gets
// two spaces to reach a width of 3. A placeholder that cannot be filled, such as {1} with a single
// argument, stays in the text as written.
TEST_F(UtilitiesTest, FormatFillsPlaceholdersAndLeavesBadOnesAlone) {
  const struct {
    const char* pattern;
    FormatArg value;
    const char* expected;
  } cases[] = {
      {"あと{0:00}", 5, "あと05"},
      {"{0:N0} {0:#,0}", -1234567, "-1,234,567 -1,234,567"},
      {"{0:#,0}", 0, "0"},
      {"{0:D3} {0:X2}", 10, "010 0A"},
      {"{0:0}", 2.5f, "3"},
      {"{0:F1}", 1.15f, "1.2"},
      {"{0:0}", -0.2, "0"},
      {"{0:0.0#} {0} {0:P0}", 0.5f, "0.5 0.5 50%"},
      {"{0:N0}", INT64_MIN, "-9,223,372,036,854,775,808"},
      {"[{0,3}][{0,-3}]", "é", "[  é][é  ]"},
      {"{{{0}}}", true, "{True}"},
      {"{0}", Ease::OutBack, "OutBack"},
      {"{0:ddd d MMM yy 'at' h:mm tt}", DateTime(2024, 2, 29, 13, 5), "Thu 29 Feb 24 at 1:05 PM"},
      {"{1} {x} {0,999999999} {} {0", 1, "{1} {x} {0,999999999} {} {0"},
      {"{0:'}{0:\\}", DateTime(), ""},
  };
  for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected) << pattern;
}

// A fraction is cut off, so -12.9 gives -12, and 3e9 stops at the largest int. 16777217 is 2^24 +
// 1, which a float cannot hold, and comes back as 2^24. Trailing letters make the whole text
// invalid.
TEST_F(UtilitiesTest, ParsersFallBackToTheDefault) {
  const std::pair<const char*, int> cases[] = {
      {"-12.9", -12}, {" +1e3 ", 1000}, {"16777217", 1 << 24}, {"3e9", INT32_MAX}, {"12x", 7}, {"nan", 7}, {"", 7}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseUtil::ParseInt(text, 7), expected) << text;
  EXPECT_THAT(ParseUtil::SplitIntArray("[1, 2.7,, x]", 5), Optional(ElementsAre(1, 2, 5, 5)));
  // Without a default one bad entry empties the whole list, while a missing text gives no list at
  // all.
  EXPECT_THAT(ParseUtil::SplitIntArray("[x,1]"), Optional(ElementsAre()));
  EXPECT_FALSE(ParseUtil::SplitIntArray(std::optional<std::string>()));
  EXPECT_EQ(ParseUtil::ParseHexColor("#FF0000FF", 0), (Color{1, 0, 0, 1}));
  // The default is read as red, green, blue and alpha from the highest byte down: 255 is
  // 0x000000FF, opaque black.
  EXPECT_EQ(ParseUtil::ParseHexColor("red", 255), Color::Black());
  EXPECT_EQ(JsonExtensions::PrettifyJson("{a,b:{c}}"), "{\n    a,\n    b:{\n        c\n   }\n}");
}

TEST_F(UtilitiesTest, DatesAreLocalUnlessTheyNameAZone) {
  Global<Clock>().MakeVirtual({.utcOffset = 9 * 3600});
  EXPECT_EQ(UnixTime::FromUnixTime(0), DateTime(1970, 1, 1, 9));
  // The four texts name the same moment, ten seconds after the epoch: 09:00:10 less nine hours,
  // with the half second dropped, or 23:00:10 on the day before plus one hour.
  for (const char* text :
       {"1970-01-01 09:00:10", "1970/1/1 9:00:10.5", "1970-01-01T00:00:10Z", "1969-12-31T23:00:10-01:00"}) {
    EXPECT_EQ(UnixTime::FromDateTime(DateTime::Parse(text).value()), 10) << text;
  }
  EXPECT_EQ(UnixTime::FromDateTime(DateTime(9999, 12, 31)), INT32_MAX);
  for (const char* text : {"", "2023-02-29", "2024-01-01 24:00", "2024-01-01 10", "0000-00-00 00:00:00"})
    EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(UtilitiesTest, CellsAndMapPositionsConvert) {
  // Rows hold 7 cells: 62 is 8 * 7 + 6, so x is 6 and y is 8. An x of -1 is raised to 0 before 2 *
  // 7 gives 14.
  EXPECT_EQ(MonoExtensions::ToCellPos(62), Vec2(6, 8));
  EXPECT_EQ(MonoExtensions::ToCellId(Vec2(-1, 2)), 14u);
  EXPECT_EQ(MonoExtensions::ToCellPos(MonoExtensions::ToByteString(200)), Vec2(4, 28));
  EXPECT_EQ(MonoExtensions::GetLimits(std::vector<Vec2>{{1.7, -2.5}, {4.2, 3.9}}), (Limits{1, 4, -2, 3}));

  // At zoom 1 the world is 2 * 256 = 512 pixels wide, and y runs negative towards the south, which
  // is why the way back below negates it.
  EXPECT_EQ(MapUtil::WorldToPixelPos(1, 180, 0), Vec2(512, -256));
  EXPECT_EQ(MapUtil::WorldToTilePos(16, 139.7671, 35.6812), Vec2(58211, 25806));
  EXPECT_NEAR(MapUtil::TileToWorldPos(0, 0, 0).Latitude, 85.0511287798066, 1e-12);
  const Vec2 pixel = MapUtil::WorldToPixelPos(10, 139.7671, 35.6812);
  EXPECT_NEAR(MapUtil::PixelToWorldPos(10, pixel.x, -pixel.y).Latitude, 35.6812, 1e-4);
  EXPECT_NEAR(MapUtil::MetreToPixel(700, 0, 16), 293.05, 0.01);
}

TEST_F(UtilitiesTest, CollectionsComeBackFromThePreferences) {
  const TempFolder folder;
  Global<Platform>().UseDataFolder(folder.Path());
  const std::map<int, std::string> names{{1, "一"}, {2, ""}};
  PlayerPrefsUtility::SaveDict("names", names);
  EXPECT_EQ((PlayerPrefsUtility::LoadDict<int, std::string>("names")), names);
  PlayerPrefs::SetString("damaged", "?!");
  // The last key holds a dictionary with text values, and read as a list of numbers it comes back
  // empty like an absent or damaged one.
  for (const char* key : {"absent", "damaged", "names"})
    EXPECT_THAT(PlayerPrefsUtility::LoadList<int>(key), ElementsAre());
}

TEST_F(UtilitiesTest, CentringAtOnceLeavesTheControlAsItWas) {
  Node* view = Make(R"(<ScrollView size="200,200" movement="Horizontal"><node name="Pages"><CenterOnChild/>
      <Widget name="A" at="-400,0" size="200,200"/><Widget name="B" at="400,0" size="200,200"/></node></ScrollView>)");
  auto* centering = view->GetInChildren<CenterOnChild>();
  const float strength = centering->springStrength;
  int finished = 0;
  centering->onFinished = Unowned([&] { ++finished; });
  WidgetExtensions::CenterInstantelyOn(centering, view->Find("A"));
  RunFrames();
  WidgetExtensions::CenterInstantelyOn(centering, view->Find("B"));
  RunSeconds(1);
  EXPECT_NEAR(view->Get<ScrollView>()->DistanceFromCenter(*view->Find("B")), 0, 0.5f);
  EXPECT_EQ(centering->springStrength, strength);
  EXPECT_EQ(finished, 0);
  // An ordinary centring afterwards calls the handler once, which shows that the instant ones left
  // it in place.
  centering->CenterOn(view->Find("A"));
  RunSeconds(5);
  EXPECT_EQ(finished, 1);

  EXPECT_EQ(WidgetExtensions::LoadAndInstantiateChild(view, "UI/NoSuchTemplate"), nullptr);
  EXPECT_EQ(WidgetExtensions::LoadAndInstantiateChildComponent<Label>(view, "UI/NoSuchTemplate"), nullptr);
  EXPECT_EQ(MonoExtensions::LoadAndInstantiate("UI/NoSuchTemplate"), nullptr);
}

TEST(SettingsTest, ABadValueIsRefusedWithFileKeyAndReason) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "client.toml";
  const auto load = [&] { return Settings::Load(file); };
  const std::pair<const char*, const char*> cases[] = {
      {"api_host = 'a.example/path'", ": api_host: must be"},
      {"web_host = 'a:70000'", ": web_host: must be"},
      {"bundle_host = 'bundle_server.test'", ": bundle_host: must be"},
      {"tile_host = 5", ": tile_host: must be a text"},
      {"position = '91,0'", ": position: must be"},
      {"local_data_key = 'short'", ": local_data_key: must be 32 bytes"},
      {"ca_file = 'none.pem'", ": ca_file: there is no file"},
      {"apihost = 'a'", ": apihost: is no setting"},
      {"\napi_host =", ":2: "}};
  for (const auto& [source, reason] : cases) {
    WriteWholeFile(file, source);
    EXPECT_THAT(load, testing::ThrowsMessage<SettingsError>(HasSubstr(file.string() + reason)));
  }
  WriteWholeFile(file, "api_host = '[::1]:8443'\nposition = '-33.9, 151.2'");
  EXPECT_EQ(load().apiHost, "[::1]:8443");
  EXPECT_EQ(load().position, (GeoPosition{-33.9, 151.2}));
}

}  // namespace
}  // namespace fk
