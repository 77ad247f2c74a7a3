#pragma once

#include <utility>

#include "battle/protocol/messages.h"
#include "model/account/user_model_info.h"
#include "model/model_base.h"

namespace fk {

// The player, the block that they chose or are playing, and the requests that make and change the account.
class UserModel : public ObservableModel<UserModel> {
 public:
  // Never null; empty until the login.
  std::shared_ptr<UserModelInfo> Self() const { return m_userInfo; }
  // Whether the battle server means the player by that id.
  bool IsSelf(uint32_t userId) const { return std::cmp_equal(userId, m_userInfo->Id); }

  const std::string& SelectedBlockIdInHome() const { return m_selectedBlockIdInHome; }
  void SetSelectedBlockIdInHome(std::string blockId) { m_selectedBlockIdInHome = std::move(blockId); }
  const std::string& PlayingBlockId() const { return m_playingBlockId; }
  // The block chosen at home becomes the one in play.
  void ApplyPlayingBlockId();
  void ResetPlayingBlockId();

  bool IsChangedDate() const { return m_isChangedDate; }
  void SetChangeDateFlag(bool isChangeDate) { m_isChangedDate = isChangeDate; }
  void ResetChangeDateFlag() { m_isChangedDate = false; }

  // The reply to either always has its `UserCode`, and the reply to a login its `User`.
  void RequestCreateUser(ApiSuccess<ResponseCreateUserData> onSuccess = {}, ApiError onError = {});
  void DebugRequestCreateUser(const std::string& nickname, int influenceId, float lat, float lon,
                              ApiSuccess<ResponseCreateUserData> onSuccess = {}, ApiError onError = {});
  void RequestLogin(const std::string& userCode, ApiSuccess<ResponseLoginData> onSuccess = {}, ApiError onError = {});
  void RequestSetNickname(const std::string& nickname, ApiSuccess<ResponseUserSetNicknameData> onSuccess = {},
                          ApiError onError = {});
  void RequestSetInfluence(int influenceId, ApiSuccess<ResponseUserSetInfluenceIdData> onSuccess = {},
                           ApiError onError = {});
  void RequestReadTerms(ApiSuccess<ResponseUserReadTermsData> onSuccess = {}, ApiError onError = {});
  // `onSuccess` still sees the step before.
  void RequestTutorialUpdate(Define::TutorialID tutorialId, ApiSuccess<ResponseTutorialUpdateData> onSuccess = {},
                             ApiError onError = {});

  // These announce the change. What the battle server says of another user is ignored.
  void UpdateSelfInfo(const ResponsePresentReceivedUserData& user);
  void UpdateSelfInfo(const ResponseBoxShopBuyData& purchase);
  void UpdateSelfInfo(const UserInfo& user) { UpdateSelfBlockPoint(user); }
  void UpdateSelfBlockPoint(const UserInfo& user);
  // The server has paid the visit's coins; no other reply brings the new total before the next login.
  void AddSelfFieldCoins(const BattleScreenResultResponse& result);

  // These do not.
  void UpdateSelfInfo(const ResponseUserData& user) { m_userInfo->UpdateInfo(user); }
  void UpdateSelfBlock(const ResponseNaviCaptureData& capture) { m_userInfo->UpdateBlock(capture); }
  void UpdateSelfNickname(const ResponseUserSetNicknameData& reply) {
    m_userInfo->Nickname = reply.Nickname.value_or("");
  }
  void UpdateSelfInfluenceId(int influenceId) { m_userInfo->InfluenceId = influenceId; }
  void UpdateSelfReadTerms(bool isRead) { m_userInfo->IsReadTermsOfUse = isRead; }
  void UpdateSelfTutorialState(Define::TutorialID tutorialId) { m_userInfo->TutorialId = tutorialId; }

 private:
  std::shared_ptr<UserModelInfo> m_userInfo = std::make_shared<UserModelInfo>();
  std::string m_selectedBlockIdInHome;
  std::string m_playingBlockId;
  bool m_isChangedDate = false;
};

}  // namespace fk
