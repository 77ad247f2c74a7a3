#pragma once

#include "net/records/account/envelopes.h"
#include "net/records/feature/item.h"
#include "net/records/feature/monster.h"

namespace fk {

// Where the API and the web pages are served.
struct ResponseApiServerConnectinoData : ResponseDataBase {
  WireText ApiHost;
  WireText WebviewHost;
  bool ReleaseFlag = false;

  static void Keys(auto& self, auto&& key) {
    key("ip_address", self.ApiHost);
    key("view_host", self.WebviewHost);
    key("release_flag", self.ReleaseFlag);
    ResponseDataBase::Keys(self, key);
  }
};

// The reply to the version check; the resource version is in its base.
struct ResponseVersionCheckData : ResponseDataBase {
  bool Result = false;

  static void Keys(auto& self, auto&& key) {
    key("result", self.Result);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks for a new account.
struct RequestCreateUserData {
  int Os = 0;
  WireText Device;

  static void Keys(auto& self, auto&& key) {
    key("os", self.Os);
    key("device", self.Device);
  }
};

// Asks for a new account that is already registered.
struct DebugRequestCreateUserData {
  int Os = 0;
  WireText Device;
  int InfluenceId = 0;
  WireText Nickname;
  float Latitude = 0;
  float Longitude = 0;

  static void Keys(auto& self, auto&& key) {
    key("os", self.Os);
    key("device", self.Device);
    key("influence_id", self.InfluenceId);
    key("nickname", self.Nickname);
    key("lat", self.Latitude);
    key("lng", self.Longitude);
  }
};

// The code that logs the new account in.
struct ResponseCreateUserData : ResponseDataBase {
  WireText UserCode;

  static void Keys(auto& self, auto&& key) {
    key("user_code", self.UserCode);
    ResponseDataBase::Keys(self, key);
  }
};

// Logs an account in.
struct RequestLoginData {
  WireText UserCode;

  static void Keys(auto& self, auto&& key) { key("user_code", self.UserCode); }
};

// The player. At login it also hands out the session and its cipher key.
struct ResponseUserData {
  int UserId = 0;
  WireText UserCode;
  WireText TakeoverPassword;
  int InfluenceId = 0;
  WireText Nickname;
  WireText AreaId;
  bool Sound = false;
  bool Se = false;
  bool Vibration = false;
  int TutorialState = 0;
  int MaxMonsterBox = 0;
  int MaxItemBox = 0;
  int Coin = 0;
  int ColorStone = 0;
  int FreeColorStone = 0;
  double CenterLatitude = 0;
  double CenterLongitude = 0;
  WireText SessionId;
  WireText Key;
  WireText IV;
  bool IsReadTermsOfUse = false;

  static void Keys(auto& self, auto&& key) {
    key("user_id", self.UserId);
    key("user_code", self.UserCode);
    key("takeover_password", self.TakeoverPassword);
    key("influence_id", self.InfluenceId);
    key("nickname", self.Nickname);
    key("area_id", self.AreaId);
    key("sound", self.Sound);
    key("se", self.Se);
    key("vibration", self.Vibration);
    key("tutorial_state", self.TutorialState);
    key("max_monster_box", self.MaxMonsterBox);
    key("max_item_box", self.MaxItemBox);
    key("coin", self.Coin);
    key("color_stone", self.ColorStone);
    key("free_color_stone", self.FreeColorStone);
    key("lat", self.CenterLatitude);
    key("lng", self.CenterLongitude);
    key("session", self.SessionId);
    key("key", self.Key);
    key("iv", self.IV);
    key("read_terms", self.IsReadTermsOfUse);
  }
};

// What one login granted.
struct ResponseLoginRewardData {
  int RewardType = 0;
  int RewardId = 0;
  int RewardNum = 0;

  static void Keys(auto& self, auto&& key) {
    key("type", self.RewardType);
    key("reward_id", self.RewardId);
    key("reward_num", self.RewardNum);
  }
};

// The player's progress in one login campaign, with today's reward if there is one.
struct ResponseLoginBonusData {
  int CampaignId = 0;
  int Counter = 0;
  std::optional<ResponseLoginRewardData> Reward;

  static void Keys(auto& self, auto&& key) {
    key("campaign_id", self.CampaignId);
    key("counter", self.Counter);
    key("reward", self.Reward);
  }
};

// Everything that the player owns, as of this login.
struct ResponseLoginData : ResponseDataBase {
  std::optional<ResponseUserData> User;
  WireList<ResponseLoginBonusData> LoginBonuses;
  WireList<ResponseMonsterData> Monsters;
  WireList<ResponseItemData> Items;

  static void Keys(auto& self, auto&& key) {
    key("user", self.User);
    key("loginbonus", self.LoginBonuses);
    key("monsters", self.Monsters);
    key("items", self.Items);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
