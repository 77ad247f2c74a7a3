/*
 * Copies server records into the player's fields. A full user record replaces the profile, the
 * settings, the limits and the balances, while the present, shop and capture records touch only
 * the few fields that they carry. Balances pass through the setters, which also note the
 * difference from the value before, so a later record overwrites the noted change of an earlier
 * one.
 */
#include "model/account/user_model_info.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace fk {
namespace {

// Logs and answers in one step. Zero is accepted, and a refused value leaves both the balance and
// its last change as they were.
bool Refused(std::string_view setter, std::string_view name, int value) {
  if (value < 0) Log::Error(fmt::format("Error! : {}() >> 指定された{}数がマイナス値です：{}", setter, name, value));
  return value < 0;
}

// Adds in double, because two large int balances could overflow before ToInt brings the sum back
// into range.
int TotalOf(int paid, int free) { return ToInt(static_cast<double>(paid) + free); }

}  // namespace

int UserModelInfo::TotalColorStone() const { return TotalOf(PaidColorStone, FreeColorStone); }

void UserModelInfo::UpdateInfo(const ResponseUserData& user) {
  Id = user.UserId;
  UserCode = user.UserCode.value_or("");
  InfluenceId = user.InfluenceId;
  Nickname = user.Nickname.value_or("");
  AreaId = user.AreaId.value_or("");
  Sound = user.Sound;
  Se = user.Se;
  Vibration = user.Vibration;
  TutorialId = static_cast<Define::TutorialID>(user.TutorialState);
  MonsterBoxLimit = user.MaxMonsterBox;
  ItemBoxLimit = user.MaxItemBox;
  SetCoin(user.Coin);
  SetColorStone(user.ColorStone, user.FreeColorStone);
  CapturedAreaLatitude = static_cast<float>(user.CenterLatitude);
  CapturedAreaLongitude = static_cast<float>(user.CenterLongitude);
  TakeoverPassword = user.TakeoverPassword.value_or("");
  IsReadTermsOfUse = user.IsReadTermsOfUse;
}

void UserModelInfo::UpdateInfo(const ResponsePresentReceivedUserData& user) {
  SetCoin(user.Coin);
  SetFreeColorStone(user.FreeColorStone);
}

void UserModelInfo::UpdateInfo(const ResponseBoxShopBuyData& purchase) {
  SetColorStone(purchase.ColorStone, purchase.FreeColorStone);
  MonsterBoxLimit = purchase.MaxMonsterBox;
  ItemBoxLimit = purchase.MaxItemBox;
}

void UserModelInfo::UpdateBlock(const ResponseNaviCaptureData& capture) {
  AreaId = capture.AreaId.value_or("");
  CapturedAreaLatitude = static_cast<float>(capture.CenterLatitude);
  CapturedAreaLongitude = static_cast<float>(capture.CenterLongitude);
}

void UserModelInfo::SetCoin(int coin) {
  if (Refused("SetCoin", "coin", coin)) return;
  // Taken before the old balance is overwritten: going from 500 to 380 gives -120. The first
  // record is compared with 0, so its whole balance counts as the change.
  DiffCoin = coin - Coin;
  Coin = coin;
}

void UserModelInfo::SetColorStone(int paidColorStone, int freeColorStone) {
  // One negative part refuses the pair, so neither half is applied alone.
  if (Refused("SetColorStone", "paidColorStone", paidColorStone) ||
      Refused("SetColorStone", "freeColorStone", freeColorStone))
    return;
  // Must come before the assignments, since TotalColorStone reads the fields that they replace.
  // Paid 10 and free 5 turning into 10 and 8 gives 18 - 15 = 3.
  DiffColorStone = TotalOf(paidColorStone, freeColorStone) - TotalColorStone();
  PaidColorStone = paidColorStone;
  FreeColorStone = freeColorStone;
}

void UserModelInfo::SetFreeColorStone(int colorStone) {
  if (!Refused("SetFreeColorStone", "color_stone", colorStone)) SetColorStone(PaidColorStone, colorStone);
}

void UserModelInfo::SetPaidColorStone(int colorStone) {
  if (!Refused("SetPaidColorStone", "color_stone", colorStone)) SetColorStone(colorStone, FreeColorStone);
}

}  // namespace fk
