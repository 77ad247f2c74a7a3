/*
 * Holds the player's profile, settings, balances and captured position as public fields, with the
 * methods that fill them from server records. Empty and zero defaults also mean "not registered
 * yet", which the IsFinishedRegister checks rely on. Change coins and stones through their
 * setters, because a direct write would skip both the refusal of negative values and the note of
 * the last change.
 */
#pragma once

#include "app/core/define.h"
#include "net/records/account/account_settings.h"
#include "net/records/feature/navi.h"
#include "net/records/feature/present.h"
#include "net/records/feature/shop.h"

namespace fk {

// The player. Balances always come from the server, through the setters, which refuse a negative one.
struct UserModelInfo {
  int Id = 0;
  std::string UserCode;
  int InfluenceId = 0;
  std::string Nickname;
  std::string AreaId;
  bool Sound = false;
  bool Se = false;
  bool Vibration = false;
  Define::TutorialID TutorialId{};
  int MonsterBoxLimit = 0;
  int ItemBoxLimit = 0;
  int Coin = 0;
  int PaidColorStone = 0;
  int FreeColorStone = 0;
  float CapturedAreaLatitude = 0;
  float CapturedAreaLongitude = 0;
  // No UpdateInfo writes this; UserModel sets it from the battle server's user messages.
  int BlockPoint = 0;
  std::string TakeoverPassword;
  bool IsReadTermsOfUse = false;
  // The last change of each balance. The header sets it back to 0 once it has shown it.
  int DiffCoin = 0;
  // Covers paid and free stones together, so going from 10 paid and 5 free to 5 paid and 10 free
  // gives 0.
  int DiffColorStone = 0;

  int TotalColorStone() const;
  bool IsTutorialFinish() const { return TutorialId == Define::TutorialID::FINISH; }
  bool IsFinishedRegisterNickname() const { return !Nickname.empty(); }
  bool IsFinishedRegisterInfluence() const { return InfluenceId != 0; }
  // The area id decides, not the coordinates, as 0 is also a real latitude and longitude.
  bool IsFinishedRegisterPosition() const { return !AreaId.empty(); }
  bool IsFinishedInitialSetting() const {
    return IsFinishedRegisterNickname() && IsFinishedRegisterInfluence() && IsFinishedRegisterPosition();
  }

  void UpdateInfo(const ResponseUserData& user);
  void UpdateInfo(const ResponsePresentReceivedUserData& user);
  void UpdateInfo(const ResponseBoxShopBuyData& purchase);
  void UpdateInfo(const ResponseUserSetTakeoverPasswordData& reply) {
    TakeoverPassword = reply.TakeoverPassword.value_or("");
  }
  void UpdateNickname(std::string nickname) { Nickname = std::move(nickname); }
  void UpdateBlock(const ResponseNaviCaptureData& capture);

  void SetCoin(int coin);
  void SetColorStone(int paidColorStone, int freeColorStone);
  void SetFreeColorStone(int colorStone);
  void SetPaidColorStone(int colorStone);
};

}  // namespace fk
