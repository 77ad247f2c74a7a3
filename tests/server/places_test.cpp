/*
 * Checks the grid of blocks, the map tiles, and the pages and files that the server hands out. The
 * grid and the drawing are tested directly, the rest through the client. Places are named in three
 * ways, by position, by block id and by tile, and many of the checks go from one to another and
 * back. Cairo is used only to decode drawn tiles so that their pixels can be compared.
 */
#include <cairo.h>

#include <cmath>
#include <numbers>

#include "server/map/street_map.h"
#include "tests/server/server_fixture.h"

namespace fk::server {
namespace {

using Places = ServerFixture;
using testing::HasSubstr;
using testing::Not;

TEST(Grid, BlocksHaveTheirSizeAndStableIdsAllOverTheGlobe) {
  // This holds for latitude everywhere. A degree of longitude is shorter by the cosine of the
  // latitude, which is why the check below multiplies by it.
  constexpr double kMetresPerDegree = 111'319.5;
  for (const Position position : {kDefaultPosition, {0, 0}, {-33.86, 151.2}, {64.1, -21.9}, {-16.8, 180}, {1, -180}}) {
    const GridArea area = GridArea::At(position).value();
    const auto blocks = area.Blocks();
    for (const GridBlock& block : blocks) {
      // A block must be found again both from its centre and from its id, or stored ids would stop
      // matching positions.
      EXPECT_EQ(GridBlock::At(block.Center())->Id(), block.Id());
      EXPECT_EQ(GridBlock::FromId(block.Id())->Id(), block.Id());
    }
    // The 25 blocks run in rows of five, from north to south and from west to east. Index 6 is
    // thus one row down and one column along from index 0, and the two differ by one block each
    // way: 180 metres by 140.
    const Position corner = blocks[0].Center(), inner = blocks[6].Center();
    const double shrink = std::cos(position.latitude * std::numbers::pi / 180);
    EXPECT_NEAR((corner.latitude - inner.latitude) * kMetresPerDegree, 180, 0.1);
    EXPECT_NEAR((inner.longitude - corner.longitude) * kMetresPerDegree * shrink, 140, 3);
    // A step aside and back must return to the same area, also for the positions at longitudes 180
    // and -180.
    EXPECT_EQ(area.Neighbour(0, -1).Neighbour(0, 1), area);
  }
  // Latitude 89 and longitude 181 are outside the grid. NaN is tried as well, since every ordered
  // comparison with it is false and a careless range check would let it through.
  for (const Position position : {Position{89, 0}, {0, 181}, {NAN, 0}, {0, NAN}}) EXPECT_FALSE(GridArea::At(position));
  // Block numbers end at 24, so 25 is refused. A leading zero is refused too, as it would give one
  // block two ids.
  for (const char* id : {"", "1-2", "1-2-25", "01-2-3", "1-2-3-4", "-1-2-3", "99999-1-1"}) {
    EXPECT_FALSE(GridBlock::FromId(id)) << id;
  }
}

TEST_F(Places, HomeAndMapShowWhatHappenedOnABlock) {
  client->Call("/navi/capture", RequestNaviCaptureData{51.5f, -0.12f});
  const GridArea area = GridArea::At({51.5, -0.12}).value();
  const GridBlock block = area.Blocks()[7];
  // The rival is taken to have the id after the player's, which the cells and points below rely
  // on.
  server->CreateVeteran("Rival", 3);
  InWorld([&](World& world) {
    world.blocks.SaveCells(block.Id(), {{{1, playerId}, {3, playerId + 1}, {3, playerId + 1}}});
    world.blocks.AddPoints(block.Id(), playerId, 40);
    world.blocks.AddPoints(block.Id(), playerId + 1, 90);
    // A block is completed only once; the second call must report that nothing was done.
    EXPECT_TRUE(world.CompleteBlock(block, playerId));
    EXPECT_FALSE(world.CompleteBlock(block, playerId));
  });

  const auto home = client->Call<ResponseHomeTopData>("/home/top");
  // An assertion that ends the test, because the lines below index into the list.
  ASSERT_EQ(home.Blocks.size(), 25u);
  EXPECT_THAT(home.Blocks[7], testing::FieldsAre(block.Id(), true, 3, 0));
  EXPECT_FALSE(home.Blocks[8].IsComplete);
  const auto detail = client->Call<ResponseHomeDetailData>("/home/detail", RequestHomeDetailData{block.Id()});
  // Two players have points here, and 40 against the rival's 90 puts this one second.
  EXPECT_EQ(std::tuple(detail.TotalUserNum, detail.MyRank, detail.MyPoint), std::tuple(2, 2, 40));
  EXPECT_THAT(detail.Rankings[0], testing::FieldsAre("Rival", 90, 3));
  const auto presents = client->Call<ResponsePresentListData>("/present/list").UnreceivedPresents;
  // Completing the block has sent its reward as a present, which is the last one waiting.
  EXPECT_EQ(presents.Elements().back().PresentId, detail.Rewards.Elements().back().RewardId);

  const auto center =
      client->Call<ResponseNaviBlockCenterData>("/navi/blockcenter", RequestNaviBlockCenterData{block.Id()});
  // Requests carry floats, so the centre loses some precision here and must still fall within its
  // own block.
  const RequestNaviBlockData there{static_cast<float>(center.Latitude), static_cast<float>(center.Longitude)};
  EXPECT_EQ(client->Call<ResponseNaviBlockData>("/navi/area", there).BlockId, block.Id());
  // An area is five blocks each way, 900 by 700 metres. At this latitude the offsets come to about
  // 902 metres south and 700 west, so the centre of the reply moves one area diagonally and the
  // completed block appears in the area at the top right.
  const RequestNaviTerritoryData southWest{there.Latitude - 0.0081f, there.Longitude - 0.0101f};
  const auto areas = client->Call<ResponseNaviTerritoryData>("/navi/territory", southWest).Areas.value();
  EXPECT_TRUE(areas.TopRight->Blocks[7].IsComplete);
  EXPECT_FALSE(areas.Center->Blocks[7].IsComplete);
}

TEST_F(Places, APositionOffTheMapIsOfferedOneThatCanBeCaptured) {
  const auto check =
      client->Call<ResponseNaviCheckCaptureData>("/navi/checkcapture", RequestNaviCheckCaptureData{88, 0});
  EXPECT_FALSE(check.CanCapture);
  ExpectRefused(70001, "/navi/capture", RequestNaviCaptureData{88, 0});
  // The offered position must stay on the map after being narrowed to floats, since that is how a
  // client sends it back.
  const RequestNaviCaptureData instead{static_cast<float>(check.DefaultLatitude),
                                       static_cast<float>(check.DefaultLongitude)};
  EXPECT_EQ(client->Call("/navi/capture", instead).StatusCode, 0);
}

TEST_F(Places, TellsWhereAMonsterStands) {
  const auto ask = [&](int id) {
    return client->Call<ResponseBattleServerMonsterConnectionData>("/battleserver/monsterconnection",
                                                                   RequestBattleServerMonsterConnectionData{id});
  };
  // A monster that stands on no block has no block id to report.
  EXPECT_FALSE(ask(GiveMonster(kEmberkit)).BlockId);
  const auto fielded = ask(GiveMonster(kEmberkit, 1, [](Monster& monster) { monster.blockId = "5000-100-3"; }));
  const auto room = client->Call<ResponseBattleServerBlockConnectionData>(
      "/battleserver/blockconnection", RequestBattleServerBlockConnectionData{fielded.BlockId});
  EXPECT_GT(room.Port, 0);
  // Asking by monster and asking by its block must lead to the same port.
  EXPECT_EQ(fielded.Port, room.Port);
  ExpectRefused(10001, "/battleserver/blockconnection", RequestBattleServerBlockConnectionData{"nowhere"});
}

TEST_F(Places, ATileIsMissingUntilItIsMade) {
  const auto create = [&](RequestCreateMapData tile) {
    return client->Call<ResponseCreateMapData>("/map/create", tile).Created;
  };
  EXPECT_EQ(client->Get("/16/58211/25806.png").status, 404);
  // Creating the tile is what makes it available; the same address answered 404 just before.
  EXPECT_TRUE(create({16, 58211, 25806}));
  EXPECT_TRUE(client->Get("/16/58211/25806.png").body.starts_with("\x89PNG"));
  // Zoom levels 15 and 99 are not served. At zoom 16 the columns run from 0 to 65535, so 65536 is
  // one too far, and a negative row is refused as well.
  for (const auto tile : {RequestCreateMapData{15, 1, 1}, {99, 1, 1}, {16, 65536, 1}, {18, 1, -1}})
    EXPECT_FALSE(create(tile));
}

// The blue of each pixel, which tells ground, roads, grass and water apart.
std::vector<int> Blues(Tile tile) {
  std::istringstream png(DrawTile(tile));
  // Cairo asks for the image piece by piece through a plain function pointer. The lambda therefore
  // captures nothing and gets the stream through the untyped argument.
  const auto read = [](void* in, unsigned char* bytes, unsigned size) {
    static_cast<std::istream*>(in)->read(reinterpret_cast<char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(read, &png);
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image));
  // The pixels belong to the surface, so they are copied before it is destroyed. The size assumes
  // tiles of 256 by 256 with 32 bits a pixel and no padding between rows.
  std::vector<int> blues(pixels, pixels + 256 * 256);
  cairo_surface_destroy(image);
  // Blue is the lowest byte of a Cairo pixel read as a 32-bit number.
  for (int& pixel : blues) pixel &= 0xFF;
  return blues;
}

TEST(StreetMap, FourTilesShowWhatTheirParentDoes) {
  const Tile parent{17, 116423, 51613};
  const auto far = Blues(parent);
  for (const auto& [right, down] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
    // One zoom level further in, a tile splits into four, whose coordinates are twice the
    // parent's, plus one for the right or lower half.
    const auto near = Blues({18, 2 * parent.x + right, 2 * parent.y + down});
    int unlike = 0;
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        // Each parent pixel covers two by two pixels of the child. For x = 3 and y = 1 in the
        // upper right child, the four start at 2 * 256 + 6 = 518 and are compared with parent
        // pixel 256 + 128 + 3 = 387.
        const int at = 2 * y * 256 + 2 * x;
        const int mean = (near[at] + near[at + 1] + near[at + 256] + near[at + 257]) / 4;
        unlike += std::abs(mean - far[(128 * down + y) * 256 + 128 * right + x]) > 24;
      }
    }
    // Lines and edges are not drawn identically at both zooms, so fewer than 100 of the 16,384
    // pixels may differ by more than 24.
    EXPECT_LT(unlike, 100);
  }
}

TEST_F(Places, ServesBundlesAndNothingBesideThem) {
  // Compared inside EXPECT_TRUE so that a failure does not print whole bundles.
  EXPECT_TRUE(client->Get("/release/1.0.1/Android/icon_item").body ==
              ReadFile(PackedContentDir() / "bundles/icon_item"));
  EXPECT_EQ(client->Get("/release/1.0.1/Android/Android").status, 200);
  // Climbing out of the folder must fail with the dots written plainly and with the slash
  // percent-encoded.
  for (const char* path : {"/release/1.0.1/Android/none", "/release/1.0.1/Android/../builtin.zip",
                           "/release/1.0.1/Android/..%2fbuiltin.zip", "/../masters/items.tsv", "/layout.html"}) {
    EXPECT_EQ(client->Get(path).status, 404) << path;
  }
}

TEST_F(Places, ServesEveryPageAndEscapesWhatPlayersWrote) {
  std::vector<std::string> paths;
  for (const char* name :
       {"takeover", "help", "privacy", "terms", "credit", "copyright", "commercial", "settlement", "news"}) {
    paths.push_back(std::string("/") + name + "/index.html");
  }
  // The banners' pages are taken from the master list, so a banner that leads to a missing page
  // fails here. Each banner must have a path, since it is dereferenced.
  for (const auto& banner : client->Call<ResponseMasterListData>("/master/list").MstBanners) {
    paths.push_back(*banner.DetailPathOrUrl);
  }
  for (const std::string& path : paths) EXPECT_THAT(client->Get(path).body, HasSubstr("<h1>")) << path;

  client->Call("/user/setnickname", RequestUserSetNicknameData{"<i>Al"});
  const std::string ranking = client->Get("/ranking/user?user_code=" + userCode).body;
  // The query is percent-encoded and decodes to <i>OS, so the page has to escape the decoded text.
  const std::string contact = client->Get("/contact/send?user_code=" + userCode + "&os_version=%3Ci%3EOS").body;
  EXPECT_THAT(ranking, HasSubstr("<tr class=\"reader\">"));
  EXPECT_THAT(contact, HasSubstr("&#60;i&#62;OS"));
  for (const std::string& page : {ranking, contact}) {
    // The user code came in with the request and must not be shown on the page either.
    EXPECT_THAT(page, AllOf(HasSubstr("&#60;i&#62;Al"), Not(HasSubstr("<i>")), Not(HasSubstr(userCode))));
  }
}

}  // namespace
}  // namespace fk::server
