/*
 * Declares the web API as free functions of one shape: the arguments, a callback for a reply with
 * status 0, and one for a failure. The type in onSuccess names the record that the reply is
 * decoded into. Calls that send a record need the session that UserLoginAsync stores, except
 * creation, login and takeover, whose records go unencrypted. A call refused for want of a session
 * is only logged, and neither callback runs. A caller that handles a failure itself returns true
 * from onError to keep the shared dialog shut.
 */
#pragma once

#include "app/core/define.h"
#include "net/client/api_callbacks.h"
#include "net/records/records.h"

namespace fk {

// One operation for each endpoint of the web API. Each returns at once; screens reach most of them through a model.
namespace ApiCaller {

// This and the next two send no record, so they can be called before login.
void ApiServerConnectionAsync(ApiSuccess<ResponseApiServerConnectinoData> onSuccess, ApiError onError = {});
void VersionCheckAsync(ApiSuccess<ResponseVersionCheckData> onSuccess, ApiError onError = {});
void MasterListAsync(ApiSuccess<ResponseMasterListData> onSuccess, ApiError onError = {});

// Creating a player stores no session; UserLoginAsync has to succeed before an encrypted record
// can go out.
void UserCreateAsync(int os, const std::string& device, ApiSuccess<ResponseCreateUserData> onSuccess,
                     ApiError onError = {});
// Sends at once what UserSetNicknameAsync and UserSetInfluenceIdAsync send separately, together
// with a position.
void DebugUserCreateAsync(const std::string& nickname, int influenceId, int os, const std::string& device, float lat,
                          float lon, ApiSuccess<ResponseCreateUserData> onSuccess, ApiError onError = {});
// Stores the session before it calls `onSuccess`.
void UserLoginAsync(const std::string& userCode, ApiSuccess<ResponseLoginData> onSuccess, ApiError onError = {});
void UserSetNicknameAsync(const std::string& nickname, ApiSuccess<ResponseUserSetNicknameData> onSuccess,
                          ApiError onError = {});
void UserSetInfluenceIdAsync(int influenceId, ApiSuccess<ResponseUserSetInfluenceIdData> onSuccess,
                             ApiError onError = {});
void UserSetTakeoverPassword(const std::string& password, ApiSuccess<ResponseUserSetTakeoverPasswordData> onSuccess,
                             ApiError onError = {});
// Unlike login, this stores no session; the caller gets the reply and nothing else changes here.
void UserTakeover(const std::string& userCode, const std::string& password, const std::string& device,
                  ApiSuccess<ResponseUserTakeoverData> onSuccess, ApiError onError = {});
void UserReadTerms(ApiSuccess<ResponseUserReadTermsData> onSuccess, ApiError onError = {});
void UpdateTutorial(Define::TutorialID tutorialId, ApiSuccess<ResponseTutorialUpdateData> onSuccess,
                    ApiError onError = {});

void MonsterListAsync(ApiSuccess<ResponseMonsterListData> onSuccess, ApiError onError = {});
void MonsterFavoriteAsync(int monsterId, int favorite, ApiSuccess<ResponseMonsterFavoriteData> onSuccess,
                          ApiError onError = {});
// The list is encoded before the call returns, so the caller's vector may change or go afterwards.
// The same holds for the strings and lists that the other operations take by reference.
void MonsterSellAsync(const std::vector<int>& monsterIds, ApiSuccess<ResponseMonsterSellData> onSuccess,
                      ApiError onError = {});
void EvolMonsterAsync(int baseId, int evolId, ApiSuccess<ResponseMonsterEvolData> onSuccess, ApiError onError = {});
void MonsterGetNicknameAsync(int monsterId, ApiSuccess<ResponseMonsterGetNicknameData> onSuccess,
                             ApiError onError = {});
void MonsterSetNicknameAsync(int monsterId, const std::string& nickname,
                             ApiSuccess<ResponseMonsterSetNicknameData> onSuccess, ApiError onError = {});
void CombineMonsterAsync(int baseId, const std::vector<int>& materialIds,
                         ApiSuccess<ResponseCombineMonsterData> onSuccess, ApiError onError = {});

// Unlike MonsterListAsync this sends no record, so Request does not hold it back when there is no
// session key.
void ItemListAsync(ApiSuccess<ResponseItemListData> onSuccess, ApiError onError = {});
void ItemUseAsync(int itemMasterId, int targetMonsterId, int num, ApiSuccess<ResponseUseItemData> onSuccess,
                  ApiError onError = {});
void ItemSellAsync(int itemId, int num, ApiSuccess<ResponseItemSellData> onSuccess, ApiError onError = {});
void PresentListAsync(ApiSuccess<ResponsePresentListData> onSuccess, ApiError onError = {});
void PresentReceiveAsync(const std::vector<int>& presentIds, ApiSuccess<ResponsePresentReceiveData> onSuccess,
                         ApiError onError = {});

void GachaListAsync(ApiSuccess<ResponseGachaListData> onSuccess, ApiError onError = {});
// A retry from the shared dialog repeats the first call's retry key. Calling this again makes a
// new key and so asks for another draw.
void GachaDrawAsync(int gachaId, int count, ApiSuccess<ResponseGachaDrawData> onSuccess, ApiError onError = {});
void GachaDetailAsync(int gachaId, ApiSuccess<ResponseGachaDetailData> onSuccess, ApiError onError = {});
void ItemShopListAsync(ApiSuccess<ResponseItemShopListData> onSuccess, ApiError onError = {});
void ItemShopBuyAsync(int mstItemShopId, ApiSuccess<ResponseItemShopBuyData> onSuccess, ApiError onError = {});
void BoxShopListAsync(ApiSuccess<ResponseBoxShopListData> onSuccess, ApiError onError = {});
void BoxShopBuyAsync(int mstBoxShopId, ApiSuccess<ResponseBoxShopBuyData> onSuccess, ApiError onError = {});

// Pass an onError bound to whoever wants the picture: its owner decides how long the request
// lives, and once that owner has gone onSuccess does not run either.
void MapCreateAsync(int zoom, int x, int y, ApiSuccess<ResponseCreateMapData> onSuccess, ApiError onError = {});
void NaviBlockAsync(float lat, float lon, ApiSuccess<ResponseNaviBlockData> onSuccess, ApiError onError = {});
// Shows no connecting window, so nothing tells the player that it is under way.
void NaviTerritoryAsync(float lat, float lon, ApiSuccess<ResponseNaviTerritoryData> onSuccess, ApiError onError = {});
void NaviCaptureAsync(float lat, float lon, ApiSuccess<ResponseNaviCaptureData> onSuccess, ApiError onError = {});
// Has no default arguments, so the caller has to decide about both the failure and the window.
// False keeps the window away and changes nothing else.
void NaviCheckCaptureAsync(float lat, float lon, ApiSuccess<ResponseNaviCheckCaptureData> onSuccess, ApiError onError,
                           bool isShowConnection);
void NaviBlockCenterAsync(const std::string& blockId, ApiSuccess<ResponseNaviBlockCenterData> onSuccess,
                          ApiError onError = {});

void HomeTopAsync(ApiSuccess<ResponseHomeTopData> onSuccess, ApiError onError = {});
void HomeTopBlockDetailAsync(const std::string& blockId, ApiSuccess<ResponseHomeDetailData> onSuccess,
                             ApiError onError = {});
// Shows no connecting window, unlike BattleServerMonsterConnectionAsync.
void BattleServerBlockConnectionAsync(const std::string& blockId,
                                      ApiSuccess<ResponseBattleServerBlockConnectionData> onSuccess,
                                      ApiError onError = {});
void BattleServerMonsterConnectionAsync(int monsterId, ApiSuccess<ResponseBattleServerMonsterConnectionData> onSuccess,
                                        ApiError onError = {});

}  // namespace ApiCaller

}  // namespace fk
