/*
 * Sends the account requests, writes their replies into the one shared UserModelInfo and tells the
 * observers. A login reply also fills the monster, item and login bonus models. The order of
 * storing, calling back and refreshing is not the same in every request, and it decides whether a
 * callback sees the old or the new state, so keep it when changing a handler.
 */
#include "model/account/user_model.h"

#include <utility>

#include "app/attribution/attribution_manager.h"
#include "engine/core/math.h"
#include "engine/platform/platform.h"
#include "model/account/login_bonus_model.h"
#include "model/item/item_model.h"
#include "model/monster/monster_model.h"
#include "net/client/api_caller.h"

namespace fk {

// The choice is emptied as it moves, so a second call without a new choice leaves the playing id
// empty too.
void UserModel::ApplyPlayingBlockId() { m_playingBlockId = std::exchange(m_selectedBlockIdInHome, ""); }

void UserModel::ResetPlayingBlockId() {
  m_playingBlockId.clear();
  m_selectedBlockIdInHome.clear();
}

void UserModel::RequestCreateUser(ApiSuccess<ResponseCreateUserData> onSuccess, ApiError onError) {
  const auto created = [onSuccess](const ResponseCreateUserData& reply) {
    onSuccess(reply);
    AttributionManager::instance()->SendCreateUserTrack();
  };
  ApiCaller::UserCreateAsync(ApiDefine::GetOS(), Platform::DeviceModel(), Unowned(created), onError);
}

void UserModel::DebugRequestCreateUser(const std::string& nickname, int influenceId, float lat, float lon,
                                       ApiSuccess<ResponseCreateUserData> onSuccess, ApiError onError) {
  // The callbacks go straight through, so unlike RequestCreateUser this sends no tracking event.
  ApiCaller::DebugUserCreateAsync(nickname, influenceId, ApiDefine::GetOS(), Platform::DeviceModel(), lat, lon,
                                  onSuccess, onError);
}

void UserModel::RequestLogin(const std::string& userCode, ApiSuccess<ResponseLoginData> onSuccess, ApiError onError) {
  const auto loggedIn = [this, onSuccess](const ResponseLoginData& reply) {
    // All four models are filled before onSuccess, so the callback can read the new state from
    // them. This model's observers hear of it only afterwards, because this overload of
    // UpdateSelfInfo does not refresh.
    UpdateSelfInfo(*reply.User);
    MonsterModel::GetModel()->UpdateMonsterInfos(reply.Monsters);
    ItemModel::GetModel()->UpdateItemInfos(reply.Items);
    LoginBonusModel::GetModel()->UpdateLoginBonusInfo(reply.LoginBonuses);
    onSuccess(reply);
    Refresh();
    AttributionManager::instance()->SendLoginTrack();
  };
  ApiCaller::UserLoginAsync(userCode, WhileAlive(loggedIn), onError);
}

void UserModel::RequestSetNickname(const std::string& nickname, ApiSuccess<ResponseUserSetNicknameData> onSuccess,
                                   ApiError onError) {
  const auto update = [this](const auto& reply) { UpdateSelfNickname(reply); };
  ApiCaller::UserSetNicknameAsync(nickname, UpdateThenRefresh(onSuccess, update), onError);
}

void UserModel::RequestSetInfluence(int influenceId, ApiSuccess<ResponseUserSetInfluenceIdData> onSuccess,
                                    ApiError onError) {
  // The influence stored is the one that the reply names, not the one asked for.
  const auto update = [this](const auto& reply) { UpdateSelfInfluenceId(reply.InfluenceId); };
  ApiCaller::UserSetInfluenceIdAsync(influenceId, UpdateThenRefresh(onSuccess, update), onError);
}

void UserModel::RequestReadTerms(ApiSuccess<ResponseUserReadTermsData> onSuccess, ApiError onError) {
  // The empty update leaves the terms flag alone; it changes through UpdateSelfReadTerms or with
  // the next full user record.
  ApiCaller::UserReadTerms(UpdateThenRefresh(onSuccess, [](const auto&) {}), onError);
}

void UserModel::RequestTutorialUpdate(Define::TutorialID tutorialId, ApiSuccess<ResponseTutorialUpdateData> onSuccess,
                                      ApiError onError) {
  const auto recorded = [this, tutorialId, onSuccess](const ResponseTutorialUpdateData& reply) {
    onSuccess(reply);
    // The step comes from the request, since the reply is only handed to the callback.
    UpdateSelfTutorialState(tutorialId);
    Refresh();
    if (tutorialId == Define::TutorialID::FINISH) AttributionManager::instance()->SendTutorialCompletedTrack(true);
  };
  ApiCaller::UpdateTutorial(tutorialId, WhileAlive(recorded), onError);
}

void UserModel::UpdateSelfInfo(const ResponsePresentReceivedUserData& user) {
  m_userInfo->UpdateInfo(user);
  Refresh();
}

void UserModel::UpdateSelfInfo(const ResponseBoxShopBuyData& purchase) {
  m_userInfo->UpdateInfo(purchase);
  Refresh();
}

void UserModel::AddSelfFieldCoins(const BattleScreenResultResponse& result) {
  // Worked out in double so that large counts cannot overflow an int product. 30 moves at 2 coins
  // and 4 kills at 10 earn 60 + 40 = 100, so a balance of 500 becomes 600, and SetCoin notes a
  // change of 100.
  const double earned = static_cast<double>(result.Movecnt) * result.Coinpermove +
                        static_cast<double>(result.Killcnt) * result.Coinperkill;
  m_userInfo->SetCoin(ToInt(m_userInfo->Coin + earned));
  Refresh();
}

void UserModel::UpdateSelfBlockPoint(const UserInfo& user) {
  if (!IsSelf(user.Userid)) return;
  m_userInfo->BlockPoint = static_cast<int>(user.Blockpoint);
  Refresh();
}

}  // namespace fk
