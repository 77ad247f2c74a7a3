#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <optional>

#include "app/core/singleton.h"
#include "engine/api.h"
#include "model/storage/local_file_storage.h"

namespace fk {

// Which tile of the world map.
struct TileId {
  // The first column and the first row are never served.
  bool IsServed() const { return X >= 1 && Y >= 1; }
  std::string Url() const;
  std::string FileName() const;
  auto operator<=>(const TileId&) const = default;

  int Zoom = 0;
  int X = 0;
  int Y = 0;
};

// Provides the map's tiles: from memory, else from the encrypted file cache, else from the tile server.
class TileTextureManager : public MonoSingleton<TileTextureManager> {
 public:
  static constexpr std::int64_t LOCAL_LIMIT_CAPACITY = std::int64_t{50} * 1024 * 1024;
  static constexpr char LOCAL_DIR_NAME[] = "map";

  // `complete` gets null when every source failed. The load goes with the owner of `complete`: once that has gone,
  // its downloads and its creation on the server are dropped, waiting or under way. What has arrived stays.
  void LoadTileTexture(int zoom, int x, int y, Callback<void(TexturePtr)> complete);
  // What is in memory stays.
  bool DeleteAllFile() { return FileStorage().DeleteAllFile(); }
  static std::filesystem::path BannerDirPath();
  LocalFileStorage& FileStorage();

 private:
  struct TileTextureData {
    bool IsLoaded() const { return Texture != nullptr; }

    TexturePtr Texture;
    // The web API has said that the tile server has it now.
    bool IsCreated = false;
  };

  // Decoding a tile takes a while, so a frame decodes one at most, and a screenful of them arrives over a few frames.
  Routine AwaitDecodingTurn();
  Routine LoadTileTextureCoroutine(TileId tile, LifeToken owner, Callback<void(TexturePtr)> complete);
  Routine RequestTileTexture(TileId tile, LifeToken owner);
  Routine RequestCreation(TileId tile, LifeToken owner, std::string sessionId);
  void SaveTextureToLocal(const std::string& fileName, const TexturePtr& texture);

  std::optional<LocalFileStorage> m_fileStorage;
  // Entries are never removed, so a routine may keep a reference to one.
  std::map<TileId, TileTextureData> m_tileTextureList;
  int64_t m_lastDecodingFrame = -1;
};

}  // namespace fk
