#include <fstream>

#include "model/account/user_model.h"
#include "net/client/api_request.h"
#include "net/client/api_session.h"
#include "tests/support/game_test.h"
#include "ui/framework/map/tile_texture_manager.h"
#include "ui/framework/map/ui_map_tile.h"
#include "ui/framework/map/ui_map_viewer.h"

namespace fk {
namespace {

class MapTilesTest : public GameTest {
 protected:
  static constexpr TileId kTile{17, 116423, 51613};

  void SetUp() override { SignIn(); }

  TexturePtr Load(TileId tile = kTile) {
    std::optional<TexturePtr> texture;
    TileTextureManager::instance()->LoadTileTexture(tile.Zoom, tile.X, tile.Y,
                                                    Unowned([&](TexturePtr loaded) { texture = loaded; }));
    RunUntil([&] { return texture.has_value(); });
    return *texture;
  }

  static UIMapViewer* MakeViewer() {
    return Template::Parse(R"(<use piece="map_viewer"/>)")->Instantiate<UIMapViewer>();
  }
  static std::vector<UIMapTile*> TilesOf(UIMapViewer* viewer) {
    return viewer->GetNode()->GetAllInChildren<UIMapTile>();
  }
  int Downloads() { return m_play.Server().RequestCount("/17/"); }
  int Creations() { return m_play.Server().RequestCount("/map/create"); }
};

TEST_F(MapTilesTest, AMissingTileIsCreatedAndThenComesFromMemoryOrItsFile) {
  const TexturePtr texture = Load();
  ASSERT_TRUE(texture);
  EXPECT_EQ(Load(), texture);
  EXPECT_EQ(Creations(), 1);
  EXPECT_EQ(Downloads(), 2);

  Play("restart");
  m_play.Client();
  EXPECT_TRUE(Load());
  EXPECT_EQ(Downloads(), 2);

  const auto file = TileTextureManager::BannerDirPath() / kTile.FileName();
  std::string start(4, ' ');
  std::ifstream(file).read(start.data(), start.size());
  EXPECT_NE(start, "\x89PNG");
  std::ofstream(file) << "damaged";
  Play("restart");
  m_play.Client();
  EXPECT_TRUE(Load());
  EXPECT_EQ(Downloads(), 3);
}

TEST_F(MapTilesTest, AFailedCreationGivesNothingAndOpensNoDialog) {
  Play("server refuse /map/create 10001 1");
  EXPECT_FALSE(Load());
  EXPECT_FALSE(UIManager::GetCacheUI(ResourceId::ConnectionErrorWindow));
  EXPECT_FALSE(Load({17, 0, 5}));
  EXPECT_EQ(Downloads(), 1);
  EXPECT_TRUE(Load());

  // Without a session, as after the title has ended it, no creation is asked for, and still the tile is answered.
  ApiSession::Reset();
  EXPECT_FALSE(Load({17, 116424, 51613}));
  EXPECT_EQ(Creations(), 2);
}

// The pictures are missing and come late. A viewer goes while six of them are on their way and the others wait: its
// tiles ask for nothing more, neither pictures nor their creation, and what the cache holds stays.
TEST_F(MapTilesTest, AViewerThatGoesLetsGoOfItsRequestsAndTheCacheKeepsWhatArrived) {
  const TexturePtr kept = Load();
  ASSERT_TRUE(kept);
  Play("server delay /17/ 1");
  const std::pair<std::string_view, void (*)(Node*)> ways[] = {
      {"destroyed", [](Node* node) { node->Destroy(); }},
      {"put away", [](Node* node) { node->SetActive(false); }},
  };
  float longitude = 139.7671f;
  for (const auto& [way, goAway] : ways) {
    SCOPED_TRACE(way);
    const int downloads = Downloads(), creations = Creations();
    UIMapViewer* viewer = MakeViewer();
    viewer->DisplayMap(17, longitude, 35.6812f, 900);
    RunUntil([&] { return Downloads() == downloads + 6; });
    goAway(viewer->GetNode());
    m_play.RunSeconds(10);
    EXPECT_EQ(Downloads(), downloads + 6);
    EXPECT_EQ(Creations(), creations);
    longitude += 0.1f;
  }
  EXPECT_EQ(Load(), kept);
}

// A load waits for its picture while the title ends the session and the next login begins. It asks for no creation
// under the new session; the next load does.
TEST_F(MapTilesTest, ALoadThatOutlivesItsSessionAsksForNoCreationUnderTheNext) {
  Play("server delay /17/ 1");
  std::optional<TexturePtr> texture;
  TileTextureManager::instance()->LoadTileTexture(kTile.Zoom, kTile.X, kTile.Y,
                                                  Unowned([&](TexturePtr loaded) { texture = loaded; }));
  ModelDatabase::ModelAllDelete();
  ApiCaller::AbandonAll();
  ApiSession::Reset();
  const Flag loggedIn;
  UserModel::GetModel()->RequestLogin(m_play.userCode, loggedIn.Setter());
  RunUntil([&] { return loggedIn.IsSet(); });
  EXPECT_FALSE(texture.has_value());
  RunUntil([&] { return texture.has_value(); });
  EXPECT_FALSE(*texture);
  EXPECT_EQ(Creations(), 0);
  EXPECT_TRUE(Load());
  EXPECT_EQ(Creations(), 1);
}

TEST_F(MapTilesTest, TheViewerCoversItsViewOnceAndTilesRetry) {
  struct Case {
    int zoom;
    float metres, scale;
    std::size_t tiles;
  };
  Play("server refuse /map/create 10001 4");
  for (const Case& view : {Case{17, 900, 1.2245f, 15}, Case{18, 180, 3.0613f, 6}}) {
    UIMapViewer* viewer = MakeViewer();
    for (int twice = 0; twice < 2; ++twice) viewer->DisplayMap(view.zoom, 139.7671f, 35.6812f, view.metres);
    EXPECT_NEAR(viewer->MapScale(), view.scale, 0.001f);
    ASSERT_EQ(TilesOf(viewer).size(), view.tiles);

    Rect covered;
    for (UIMapTile* tile : TilesOf(viewer)) {
      const auto* picture = tile->GetNode()->Get<TextureView>();
      RunUntil([&] { return picture->GetTexture() != nullptr; });
      covered = covered.Union(picture->WorldRect());
    }
    EXPECT_EQ(covered.Union(Rect::Around({}, kScreenSize)), covered);
  }
}

}  // namespace
}  // namespace fk
