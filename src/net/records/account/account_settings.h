#pragma once

#include "net/records/account/envelopes.h"
#include "net/records/account/session.h"

namespace fk {

// Renames the player.
struct RequestUserSetNicknameData {
  WireText Nickname;

  static void Keys(auto& self, auto&& key) { key("nickname", self.Nickname); }
};

// The name now set.
struct ResponseUserSetNicknameData : ResponseDataBase {
  WireText Nickname;

  static void Keys(auto& self, auto&& key) {
    key("nickname", self.Nickname);
    ResponseDataBase::Keys(self, key);
  }
};

// Chooses the player's influence.
struct RequestUserSetInfluenceIdData {
  int InfluenceId = 0;

  static void Keys(auto& self, auto&& key) { key("influence_id", self.InfluenceId); }
};

// The influence now set.
struct ResponseUserSetInfluenceIdData : ResponseDataBase {
  int InfluenceId = 0;

  static void Keys(auto& self, auto&& key) {
    key("influence_id", self.InfluenceId);
    ResponseDataBase::Keys(self, key);
  }
};

// Sets the password that moves the account to another device.
struct RequestUserSetTakeoverPasswordData {
  WireText TakeoverPassword;

  static void Keys(auto& self, auto&& key) { key("takeover_password", self.TakeoverPassword); }
};

// The password now set.
struct ResponseUserSetTakeoverPasswordData : ResponseDataBase {
  WireText TakeoverPassword;

  static void Keys(auto& self, auto&& key) {
    key("takeover_password", self.TakeoverPassword);
    ResponseDataBase::Keys(self, key);
  }
};

// Moves an account to this device.
struct RequestUserTakeoverData {
  WireText UserCode;
  WireText TakeoverPassword;
  WireText Device;

  static void Keys(auto& self, auto&& key) {
    key("user_code", self.UserCode);
    key("takeover_password", self.TakeoverPassword);
    key("device", self.Device);
  }
};

// The account now bound to this device.
struct ResponseUserTakeoverData : ResponseDataBase {
  WireText UserCode;
  WireText Nickname;

  static void Keys(auto& self, auto&& key) {
    key("user_code", self.UserCode);
    key("nickname", self.Nickname);
    ResponseDataBase::Keys(self, key);
  }
};

// Confirms that the terms of use were accepted.
struct ResponseUserReadTermsData : ResponseDataBase {
  bool IsReadTermsOfUse = false;

  static void Keys(auto& self, auto&& key) {
    key("read_terms", self.IsReadTermsOfUse);
    ResponseDataBase::Keys(self, key);
  }
};

// Reports the tutorial step reached.
struct RequestTutorialUpdateData {
  int ProgressOrder = 0;

  static void Keys(auto& self, auto&& key) { key("progress_order", self.ProgressOrder); }
};

// Whether the step was recorded.
struct ResponseTutorialUpdateData : ResponseDataBase {
  bool TutorialUpdated = false;

  static void Keys(auto& self, auto&& key) {
    key("tutorial_updated", self.TutorialUpdated);
    ResponseDataBase::Keys(self, key);
  }
};

// The player after an AP recovery.
struct ResponseUserAPRecoveryData : ResponseDataBase {
  std::optional<ResponseUserData> User;

  static void Keys(auto& self, auto&& key) {
    key("user", self.User);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
