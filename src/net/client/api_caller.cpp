/*
 * Turns each call of the web API into an ApiRequest and hands it to Request, which wraps, encrypts
 * and sends it. An operation packs its arguments into its endpoint's request record, encodes it
 * and calls Post with the path, the callbacks and the options that set the endpoint apart.
 * DecodeReply, instantiated for the reply's type, turns the answer back into a record before a
 * callback sees it. The operations keep no state here; login alone writes to ApiSession, whose key
 * then serves the encrypted records.
 */
#include "net/client/api_caller.h"

#include "net/client/api_request.h"
#include "net/client/api_session.h"
#include "net/client/connection_info.h"
#include "net/client/reply_checks.h"

namespace fk::ApiCaller {
namespace {

namespace Path = Define::Api::Path;

// How an endpoint differs from the usual one, whose record is encrypted and which shows the connecting window. One
// that serves the map's pictures goes on their connections, not on the player's, and is dropped once the owner of its
// callbacks, whoever asked for the picture, has gone.
enum Option { Usual = 0, Plain = 1, InBackground = 2, WithRetryKey = 4, ToDefaultHost = 8, ForPictures = 16 };

// Gives the decoded record as its base, so that one request type can carry replies of different
// types. IsUsable is asked only about a reply with status 0, so a refusal may lack the fields of a
// success. A reply with status 10007 thus comes through and can reach onError with its code, while
// one with status 0 that fails IsUsable gives null, which ParseResponse treats as a failed parse.
template <class Reply>
std::shared_ptr<ResponseDataBase> DecodeReply(ByteView bytes) {
  auto reply = Decode<Reply>(bytes);
  if (!reply || (reply->StatusCode == 0 && !IsUsable(*reply))) return nullptr;
  return std::make_shared<Reply>(std::move(*reply));
}

// Options are bits joined with |. Plain | WithRetryKey is 5: the record stays unencrypted and a
// retry key is added, while the window and the player's lane stay as usual. A record of nullopt
// sends an envelope without data; nothing is encrypted then, even under Usual, so such a call
// needs no session key. The retry key is made once here and kept in the request, so a retry from
// the dialog repeats it.
template <class Reply>
void Post(std::string_view path, std::optional<Bytes> record, ApiSuccess<Reply> onSuccess, ApiError onError,
          int options = Usual) {
  // Logged here while the record is still readable; GetPostData logs the envelope only after it
  // has encrypted the data.
  if (record) LogRecord(*record);
  // The cast in onSuccess holds because decode is instantiated with the same Reply, so the object
  // behind the base reference is a Reply. For pictures the owner is taken from onError, not from
  // onSuccess, so onError has to carry it. An empty token leaves the request to the whole game.
  Request({
      .url = ConnectionInfo::CreateApiUrl(path, options & ToDefaultHost),
      .plainPostData = std::move(record),
      .isEncryption = !(options & Plain),
      .isShowConnection = !(options & InBackground),
      .lane = options & ForPictures ? WebRequest::Lane::Downloads : WebRequest::Lane::Player,
      .retryKey = options & WithRetryKey ? WireText(GetRetryKey()) : std::nullopt,
      .decode = DecodeReply<Reply>,
      .onSuccess = [onSuccess](const ResponseDataBase& reply) { onSuccess(static_cast<const Reply&>(reply)); },
      .onError = onError,
      .owner = options & ForPictures ? onError.OwnerToken() : LifeToken(),
  });
}

}  // namespace

void ApiServerConnectionAsync(ApiSuccess<ResponseApiServerConnectinoData> onSuccess, ApiError onError) {
  // Sends no record, so it can go out before there is a session.
  Post(Path::ApiServer::CONNECTION, std::nullopt, onSuccess, onError, ToDefaultHost);
}

void VersionCheckAsync(ApiSuccess<ResponseVersionCheckData> onSuccess, ApiError onError) {
  Post(Path::Version::CHECK, std::nullopt, onSuccess, onError);
}

void MasterListAsync(ApiSuccess<ResponseMasterListData> onSuccess, ApiError onError) {
  Post(Path::Master::LIST, std::nullopt, onSuccess, onError);
}

void UserCreateAsync(int os, const std::string& device, ApiSuccess<ResponseCreateUserData> onSuccess,
                     ApiError onError) {
  // Plain, because a new player has no session key yet and Request refuses to send an encrypted
  // record without one.
  Post(Path::User::CREATE, Encode(RequestCreateUserData{os, device}), onSuccess, onError, Plain);
}

void DebugUserCreateAsync(const std::string& nickname, int influenceId, int os, const std::string& device, float lat,
                          float lon, ApiSuccess<ResponseCreateUserData> onSuccess, ApiError onError) {
  // Uses the same endpoint as UserCreateAsync with a larger record. The record's order is not that
  // of the parameters: os and device come first, then the influence, the nickname and the
  // position.
  Post(Path::User::CREATE, Encode(DebugRequestCreateUserData{os, device, influenceId, nickname, lat, lon}), onSuccess,
       onError, Plain);
}

void UserLoginAsync(const std::string& userCode, ApiSuccess<ResponseLoginData> onSuccess, ApiError onError) {
  // Wraps the caller's callback so that the session is stored first: a request made inside
  // onSuccess already goes out under the new id and key. SetSession takes the IV before the key.
  // The pointers are followed without a test here, so IsUsable has to turn away a success that
  // lacks them.
  const ApiSuccess<ResponseLoginData> loggedIn = Unowned([onSuccess](const ResponseLoginData& reply) {
    ApiSession::SetSession(*reply.User->SessionId, *reply.User->IV, *reply.User->Key);
    onSuccess(reply);
  });
  // Plain, since the key to encrypt with arrives only in this reply.
  Post(Path::User::LOGIN, Encode(RequestLoginData{userCode}), loggedIn, onError, Plain);
}

void UserSetNicknameAsync(const std::string& nickname, ApiSuccess<ResponseUserSetNicknameData> onSuccess,
                          ApiError onError) {
  // The retry key lets the server recognise a second sending after a timeout, when the first may
  // already have taken effect.
  Post(Path::User::SET_NICKNAME, Encode(RequestUserSetNicknameData{nickname}), onSuccess, onError, WithRetryKey);
}

void UserSetInfluenceIdAsync(int influenceId, ApiSuccess<ResponseUserSetInfluenceIdData> onSuccess, ApiError onError) {
  Post(Path::User::SET_INFLUENCE_ID, Encode(RequestUserSetInfluenceIdData{influenceId}), onSuccess, onError,
       WithRetryKey);
}

void UserSetTakeoverPassword(const std::string& password, ApiSuccess<ResponseUserSetTakeoverPasswordData> onSuccess,
                             ApiError onError) {
  Post(Path::User::SET_TAKEOVER_PASSWORD, Encode(RequestUserSetTakeoverPasswordData{password}), onSuccess, onError);
}

void UserTakeover(const std::string& userCode, const std::string& password, const std::string& device,
                  ApiSuccess<ResponseUserTakeoverData> onSuccess, ApiError onError) {
  // Plain lets this go out before a login; the retry key still marks a repeat as the same
  // takeover.
  Post(Path::User::TAKEOVER, Encode(RequestUserTakeoverData{userCode, password, device}), onSuccess, onError,
       Plain | WithRetryKey);
}

void UserReadTerms(ApiSuccess<ResponseUserReadTermsData> onSuccess, ApiError onError) {
  Post(Path::User::READ_TERMS, std::nullopt, onSuccess, onError);
}

void UpdateTutorial(Define::TutorialID tutorialId, ApiSuccess<ResponseTutorialUpdateData> onSuccess, ApiError onError) {
  // The step goes out as its number, so the values of TutorialID are part of the protocol and
  // cannot be renumbered on the client alone.
  Post(Path::Tutorial::UPDATE, Encode(RequestTutorialUpdateData{static_cast<int>(tutorialId)}), onSuccess, onError);
}

void MonsterListAsync(ApiSuccess<ResponseMonsterListData> onSuccess, ApiError onError) {
  // The record is empty but present, so unlike the lists that pass nullopt this call is encrypted,
  // and Request refuses it without a session key.
  Post(Path::Monster::LIST, Encode(RequestMonsterListData{}), onSuccess, onError);
}

void MonsterFavoriteAsync(int monsterId, int favorite, ApiSuccess<ResponseMonsterFavoriteData> onSuccess,
                          ApiError onError) {
  Post(Path::Monster::FAVORITE, Encode(RequestMonsterFavoriteData{monsterId, favorite}), onSuccess, onError);
}

void MonsterSellAsync(const std::vector<int>& monsterIds, ApiSuccess<ResponseMonsterSellData> onSuccess,
                      ApiError onError) {
  // Without the retry key, a repeat after a lost reply would look like a second sale. Evolving,
  // combining, using, drawing and buying below carry one for the same reason.
  Post(Path::Monster::SELL, Encode(RequestMonsterSellData{monsterIds}), onSuccess, onError, WithRetryKey);
}

void EvolMonsterAsync(int baseId, int evolId, ApiSuccess<ResponseMonsterEvolData> onSuccess, ApiError onError) {
  Post(Path::Monster::EVOL, Encode(RequestMonsterEvolData{baseId, evolId}), onSuccess, onError, WithRetryKey);
}

void MonsterGetNicknameAsync(int monsterId, ApiSuccess<ResponseMonsterGetNicknameData> onSuccess, ApiError onError) {
  Post(Path::Monster::GET_NICKNAME, Encode(RequestMonsterGetNicknameData{monsterId}), onSuccess, onError);
}

void MonsterSetNicknameAsync(int monsterId, const std::string& nickname,
                             ApiSuccess<ResponseMonsterSetNicknameData> onSuccess, ApiError onError) {
  Post(Path::Monster::SET_NICKNAME, Encode(RequestMonsterSetNicknameData{monsterId, nickname}), onSuccess, onError);
}

void CombineMonsterAsync(int baseId, const std::vector<int>& materialIds,
                         ApiSuccess<ResponseCombineMonsterData> onSuccess, ApiError onError) {
  Post(Path::Combine::MONSTER, Encode(RequestCombineMonsterData{baseId, materialIds}), onSuccess, onError,
       WithRetryKey);
}

void ItemListAsync(ApiSuccess<ResponseItemListData> onSuccess, ApiError onError) {
  Post(Path::Item::LIST, std::nullopt, onSuccess, onError);
}

void ItemUseAsync(int itemMasterId, int targetMonsterId, int num, ApiSuccess<ResponseUseItemData> onSuccess,
                  ApiError onError) {
  Post(Path::Item::USE, Encode(RequestUseItemData{itemMasterId, targetMonsterId, num}), onSuccess, onError,
       WithRetryKey);
}

void ItemSellAsync(int itemId, int num, ApiSuccess<ResponseItemSellData> onSuccess, ApiError onError) {
  Post(Path::Item::SELL, Encode(RequestItemSellData{itemId, num}), onSuccess, onError, WithRetryKey);
}

void PresentListAsync(ApiSuccess<ResponsePresentListData> onSuccess, ApiError onError) {
  Post(Path::Present::LIST, std::nullopt, onSuccess, onError);
}

void PresentReceiveAsync(const std::vector<int>& presentIds, ApiSuccess<ResponsePresentReceiveData> onSuccess,
                         ApiError onError) {
  Post(Path::Present::RECEIVE, Encode(RequestPresentReceiveData{presentIds}), onSuccess, onError, WithRetryKey);
}

void GachaListAsync(ApiSuccess<ResponseGachaListData> onSuccess, ApiError onError) {
  Post(Path::Gacha::LIST, std::nullopt, onSuccess, onError);
}

void GachaDrawAsync(int gachaId, int count, ApiSuccess<ResponseGachaDrawData> onSuccess, ApiError onError) {
  Post(Path::Gacha::DRAW, Encode(RequestGachaDrawData{gachaId, count}), onSuccess, onError, WithRetryKey);
}

void GachaDetailAsync(int gachaId, ApiSuccess<ResponseGachaDetailData> onSuccess, ApiError onError) {
  Post(Path::Gacha::DETAIL, Encode(RequestGachaDetailData{gachaId}), onSuccess, onError);
}

void ItemShopListAsync(ApiSuccess<ResponseItemShopListData> onSuccess, ApiError onError) {
  Post(Path::ItemShop::LIST, std::nullopt, onSuccess, onError);
}

void ItemShopBuyAsync(int mstItemShopId, ApiSuccess<ResponseItemShopBuyData> onSuccess, ApiError onError) {
  Post(Path::ItemShop::BUY, Encode(RequestItemShopBuyData{mstItemShopId}), onSuccess, onError, WithRetryKey);
}

void BoxShopListAsync(ApiSuccess<ResponseBoxShopListData> onSuccess, ApiError onError) {
  Post(Path::BoxShop::LIST, std::nullopt, onSuccess, onError);
}

void BoxShopBuyAsync(int mstBoxShopId, ApiSuccess<ResponseBoxShopBuyData> onSuccess, ApiError onError) {
  Post(Path::BoxShop::BUY, Encode(RequestBoxShopBuyData{mstBoxShopId}), onSuccess, onError, WithRetryKey);
}

void MapCreateAsync(int zoom, int x, int y, ApiSuccess<ResponseCreateMapData> onSuccess, ApiError onError) {
  // The options come to 18: no connecting window, the pictures' lane, and the owner of onError.
  // The record is still encrypted, so a session is needed.
  Post(Path::Map::CREATE, Encode(RequestCreateMapData{zoom, x, y}), onSuccess, onError, InBackground | ForPictures);
}

void NaviBlockAsync(float lat, float lon, ApiSuccess<ResponseNaviBlockData> onSuccess, ApiError onError) {
  Post(Path::Navi::AREA, Encode(RequestNaviBlockData{lat, lon}), onSuccess, onError);
}

void NaviTerritoryAsync(float lat, float lon, ApiSuccess<ResponseNaviTerritoryData> onSuccess, ApiError onError) {
  // InBackground hides only the connecting window. The call still takes the player's lane, and a
  // failure that onError does not deal with still opens a dialog.
  Post(Path::Navi::TERRITORY, Encode(RequestNaviTerritoryData{lat, lon}), onSuccess, onError, InBackground);
}

void NaviCaptureAsync(float lat, float lon, ApiSuccess<ResponseNaviCaptureData> onSuccess, ApiError onError) {
  Post(Path::Navi::CAPTURE, Encode(RequestNaviCaptureData{lat, lon}), onSuccess, onError);
}

void NaviCheckCaptureAsync(float lat, float lon, ApiSuccess<ResponseNaviCheckCaptureData> onSuccess, ApiError onError,
                           bool isShowConnection) {
  // Either choice keeps the record encrypted and on the player's lane.
  Post(Path::Navi::CHECK_CAPTURE, Encode(RequestNaviCheckCaptureData{lat, lon}), onSuccess, onError,
       isShowConnection ? Usual : InBackground);
}

void NaviBlockCenterAsync(const std::string& blockId, ApiSuccess<ResponseNaviBlockCenterData> onSuccess,
                          ApiError onError) {
  Post(Path::Navi::BLOCK_CENTER, Encode(RequestNaviBlockCenterData{blockId}), onSuccess, onError);
}

void HomeTopAsync(ApiSuccess<ResponseHomeTopData> onSuccess, ApiError onError) {
  Post(Path::Home::TOP, std::nullopt, onSuccess, onError);
}

void HomeTopBlockDetailAsync(const std::string& blockId, ApiSuccess<ResponseHomeDetailData> onSuccess,
                             ApiError onError) {
  Post(Path::Home::DETAIL, Encode(RequestHomeDetailData{blockId}), onSuccess, onError);
}

void BattleServerBlockConnectionAsync(const std::string& blockId,
                                      ApiSuccess<ResponseBattleServerBlockConnectionData> onSuccess, ApiError onError) {
  // The window is left out here, while the monster's connection below shows it.
  Post(Path::BattleServer::BLOCK_CONNECTION, Encode(RequestBattleServerBlockConnectionData{blockId}), onSuccess,
       onError, InBackground);
}

void BattleServerMonsterConnectionAsync(int monsterId, ApiSuccess<ResponseBattleServerMonsterConnectionData> onSuccess,
                                        ApiError onError) {
  Post(Path::BattleServer::MONSTER_CONNECTION, Encode(RequestBattleServerMonsterConnectionData{monsterId}), onSuccess,
       onError);
}

}  // namespace fk::ApiCaller
