/*
 * Writes small source trees into a temporary folder, packs them, and checks the report, the files
 * on disk and the bytes that come out. The fixture's tests run the packer more than once over the
 * same content, because what matters is how a later run treats the output and cache of an earlier
 * one. The last test needs no folders: it hands sprites to the atlas packer and reads the pages
 * and the index back.
 */
#include "tools/pack/packer.h"

#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"
#include "tools/pack/hash.h"
#include "tools/pack/image/atlas_layout.h"

namespace fk::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The attributes land inside the root element, so a test can add one such as data-border to the
// same 8 by 8 picture.
std::string Svg(std::string_view attributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" {}><circle r="6"/></svg>)",
                     attributes);
}

class PackerTest : public testing::Test {
 protected:
  void Write(const fs::path& file, std::string_view text) { WriteAtomically(m_root / "content" / file, text); }
  // The cache folder is named after the output, so runs with different names share the sources but
  // no earlier result.
  Report Run(const std::string& output = "data") {
    return Pack({m_root / "content", m_root / output, m_root / (output + "-cache")});
  }

  TempFolder m_folder;
  // Initialised from m_folder, so it has to stay declared below it.
  fs::path m_root = m_folder.Path();
};

TEST_F(PackerTest, RewritesOnlyWhatChangedAndRemovesWhatIsGone) {
  Write("bundles/kept/picture.svg", Svg());
  Write("bundles/changed/note.txt", "one");
  Write("bundles/gone/note.txt", "");
  Write("server/gone.html", "");
  Run();
  EXPECT_THAT(Run().written, IsEmpty());
  // The file has to be there first, or its absence at the end would prove nothing.
  EXPECT_TRUE(fs::exists(m_root / "data/server/gone.html"));

  Write("bundles/changed/note.txt", "two");
  fs::remove_all(m_root / "content/bundles/gone");
  fs::remove(m_root / "content/server/gone.html");
  // The list is matched whole: the kept bundle is not rewritten, and the removed one is not
  // reported as written.
  EXPECT_THAT(Run().written, ElementsAre("bundles/changed"));
  EXPECT_FALSE(fs::exists(m_root / "data/bundles/gone"));
  EXPECT_FALSE(fs::exists(m_root / "data/server/gone.html"));
}

TEST_F(PackerTest, PacksWhatTheBuildWritesWithTheBuiltInContent) {
  Write("builtin/palette.xml", "<palette/>");
  Write("bundles/kept/note.txt", "");
  const fs::path manifest = m_root / "generated/BuildManifest.json";
  WriteAtomically(manifest, "{}");
  const auto pack = [&] {
    return Pack({m_root / "content", m_root / "data", m_root / "cache", manifest.parent_path()});
  };
  pack();
  // A zip archive holds the names of its entries as plain text, so a search of the raw bytes finds
  // the file.
  EXPECT_THAT(ReadFile(m_root / "data/builtin.zip"), HasSubstr("BuildManifest.json"));
  EXPECT_THAT(pack().written, IsEmpty());

  WriteAtomically(manifest, R"({"scmCommitId": "2"})");
  EXPECT_THAT(pack().written, ElementsAre("builtin.zip"));
  // The content folder already gives palette.xml. A second one is an error even though both hold
  // the same text.
  WriteAtomically(manifest.parent_path() / "palette.xml", "<palette/>");
  EXPECT_THAT(pack().errors, ElementsAre(HasSubstr("also gives palette.xml")));
}

TEST_F(PackerTest, SameSourcesGiveSameBytesEvenFromADamagedCache) {
  Write("bundles/all/icons.atlas/dot.svg", Svg());
  Write("bundles/all/hiss.score", "instrument air wave=noise\npart air\n  c6");
  Run("first");
  const auto hashOf = [&](const char* output) { return Sha256(ReadFile(m_root / output / "bundles/all")); };
  EXPECT_THAT(Run("second").errors, IsEmpty());
  EXPECT_EQ(hashOf("first"), hashOf("second"));

  // Each cache file loses its second half. With the output deleted as well, the next run must make
  // the bundle again and notice that the cached results are cut short.
  for (const fs::path& file : ListFiles(m_root / "second-cache")) fs::resize_file(file, fs::file_size(file) / 2);
  fs::remove_all(m_root / "second");
  Run("second");
  EXPECT_EQ(hashOf("first"), hashOf("second"));
}

TEST_F(PackerTest, NamesEachBrokenSourceEveryTimeAndPacksTheRest) {
  Write("bundles/a/cut.svg", "<svg");
  Write("bundles/b/ui.atlas/wide.svg", Svg(R"(data-border="5,0,5,0")"));
  Write("bundles/c/ui.atlas/one/twin.svg", Svg());
  Write("bundles/c/ui.atlas/two/twin.svg", Svg());
  Write("bundles/d/short.score", "instrument tone\npart tone\n  c4 d4 |");
  Write("bundles/sound/fine.svg", Svg());
  // The matcher fixes the order as well as the count. The causes are unfinished markup, two
  // borders of 5 on a picture of 8 pixels, a sprite name used twice within one atlas, and a bar
  // closed after two notes.
  const auto errors = ElementsAre(HasSubstr("a/cut.svg: "), HasSubstr("ui.atlas/wide.svg: "),
                                  HasSubstr("two/twin.svg: "), HasSubstr("short.score:3: "));
  EXPECT_THAT(Run().errors, errors);
  // A source that failed must not count as done, or the second run would pass over it in silence.
  EXPECT_THAT(Run().errors, errors);
  EXPECT_TRUE(fs::exists(m_root / "data/bundles/sound"));
}

TEST(AtlasLayout, SpillsOntoPagesAndSurroundsEachSpriteWithItsOwnEdge) {
  std::vector<Sprite> sprites;
  for (uint8_t shade = 1; shade <= 24; ++shade) {
    // Widths run from 40 to 960 and heights from 963 down to 112. Together the sprites cover
    // 4,748,000 pixels, more than the 4,194,304 of one page of 2048 by 2048, so a second page is
    // needed.
    Sprite& sprite = sprites.emplace_back(Sprite{std::to_string(shade), Image(40 * shade, 1000 - 37 * shade)});
    std::ranges::fill(sprite.image.pixels, Pixel{shade, 0, 0, 255});
  }
  const Entries entries = PackAtlas("ui", sprites);
  // The index is the last entry, and a sprite's page number is the position of its page among the
  // entries.
  const auto index = nlohmann::json::parse(entries.back().bytes);
  ASSERT_GT(index["pages"], 1);
  ASSERT_EQ(index["sprites"].size(), sprites.size());

  for (const auto& [name, place] : index["sprites"].items()) {
    const Image page = DecodePng(entries[place["page"]].bytes);
    EXPECT_LE(std::max(page.width, page.height), 2048);
    const int left = place["x"], top = place["y"], width = place["width"], height = place["height"];
    // The first and last positions lie one pixel outside the sprite and must still have its
    // colour. The red value equals the sprite's name, so a neighbour's pixel would show.
    for (const int y : {top - 1, top + height / 2, top + height}) {
      for (const int x : {left - 1, left + width / 2, left + width}) EXPECT_EQ(page.At(x, y).r, std::stoi(name));
    }
  }
}

}  // namespace
}  // namespace fk::pack
