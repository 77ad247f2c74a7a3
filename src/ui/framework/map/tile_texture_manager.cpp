#include "ui/framework/map/tile_texture_manager.h"

#include "app/core/define.h"
#include "app/core/logger.h"
#include "app/core/settings.h"
#include "app/util/format.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "model/map/navi_model.h"
#include "model/storage/binary_utility.h"
#include "net/cipher/md5_utility.h"
#include "net/client/api_session.h"

namespace fk {

std::string TileId::Url() const { return Format(Define::Map::TILE_SERVER_URL(), Zoom, X, Y); }

std::string TileId::FileName() const { return MD5Utility::CalcMd5(Url()); }

std::filesystem::path TileTextureManager::BannerDirPath() {
  return Global<Platform>().TemporaryCachePath() / MD5Utility::CalcMd5(LOCAL_DIR_NAME);
}

LocalFileStorage& TileTextureManager::FileStorage() {
  if (!m_fileStorage) {
    m_fileStorage.emplace(BannerDirPath(), LOCAL_LIMIT_CAPACITY);
    m_fileStorage->SetAes({Global<Settings>().tileCacheKey, Global<Settings>().tileCacheIv});
  }
  return *m_fileStorage;
}

void TileTextureManager::LoadTileTexture(int zoom, int x, int y, Callback<void(TexturePtr)> complete) {
  const TileId tile{zoom, x, y};
  if (!tile.IsServed()) return complete(nullptr);
  const LifeToken owner = complete.OwnerToken().IsEmpty() ? Token() : complete.OwnerToken();
  Dispatcher::Start(owner, LoadTileTextureCoroutine(tile, owner, std::move(complete)));
}

Routine TileTextureManager::AwaitDecodingTurn() {
  co_await Until([this] { return m_lastDecodingFrame != Time::Frame(); });
  m_lastDecodingFrame = Time::Frame();
}

Routine TileTextureManager::LoadTileTextureCoroutine(TileId tile, LifeToken owner,
                                                     Callback<void(TexturePtr)> complete) {
  const std::string sessionId = ApiSession::SessionId();
  TileTextureData& entry = m_tileTextureList[tile];
  if (const std::optional<Bytes> stored =
          entry.IsLoaded() ? std::nullopt : FileStorage().GetFileBytes(tile.FileName())) {
    co_await AwaitDecodingTurn();
    if (!entry.IsLoaded()) entry.Texture = BinaryUtility::BinaryToTexture(stored);
  }
  if (!entry.IsLoaded()) co_await RequestTileTexture(tile, owner);
  if (!entry.IsLoaded() && !entry.IsCreated) co_await RequestCreation(tile, owner, sessionId);
  if (!entry.IsLoaded() && entry.IsCreated) co_await RequestTileTexture(tile, owner);
  complete(entry.Texture);
}

Routine TileTextureManager::RequestTileTexture(TileId tile, LifeToken owner) {
  Logger::Debug("Get Tile : " + tile.Url());
  // Only the owner keeps the request, so that it is dropped, before it is even sent, in the frame after the owner goes.
  const auto replied = std::make_shared<std::optional<WebResponse>>();
  WebRequest::Get(tile.Url(), Bind(owner, [replied](const WebResponse& reply) { *replied = reply; }));
  co_await Until([&] { return replied->has_value(); });

  const WebResponse& reply = **replied;
  if (reply.IsOk()) co_await AwaitDecodingTurn();
  const TexturePtr texture = reply.IsOk() ? Texture::Decode(reply.body) : nullptr;
  if (!texture) {
    Logger::Warning(reply.IsOk() ? tile.Url() + " is not a picture" : reply.error);
    co_return;
  }
  m_tileTextureList[tile].Texture = texture;
  SaveTextureToLocal(tile.FileName(), texture);
}

Routine TileTextureManager::RequestCreation(TileId tile, LifeToken owner, std::string sessionId) {
  // A picture may come after the title has ended the session that the load began in: the web API is not asked then,
  // neither without a session nor under the next one, and the tile stays blank until it is asked for again.
  if (sessionId.empty() || ApiSession::SessionId() != sessionId) co_return;
  // Each callback holds a share of this, so the wait also ends when the request is dropped without an answer. The
  // request goes with the callbacks' owner.
  const auto isCreated = std::make_shared<std::optional<bool>>();
  MapModel::GetModel()->RequestCreateMap(
      tile.Zoom, tile.X, tile.Y,
      Bind(owner, [isCreated](const ResponseCreateMapData& reply) { *isCreated = reply.Created; }),
      Bind(owner, [isCreated](const ResponseDataBase*) {
        *isCreated = false;
        return true;
      }));
  co_await Until([&] { return isCreated->has_value() || isCreated.use_count() == 1; });
  m_tileTextureList[tile].IsCreated |= isCreated->value_or(false);
}

void TileTextureManager::SaveTextureToLocal(const std::string& fileName, const TexturePtr& texture) {
  if (const auto bytes = BinaryUtility::TextureToBinary(texture)) FileStorage().SaveFileBytes(fileName, *bytes);
}

}  // namespace fk
