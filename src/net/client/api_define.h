#pragma once

namespace fk {

// The status of a reply; 0 is success. The first three are the client's own.
namespace ApiCode {

enum Error : int {
  PARSE_FAILED = 1000,
  TIMEOUT = 1001,
  UNKNOWN = 1002,
  CHARACTERS_LENGTH_ERROR = 10002,
  USER_NICKNAME_NOT_INPUT = CHARACTERS_LENGTH_ERROR,
  SESSION_TIMEOUT = 10007,
  MAINTENANCE = 10011,
  OLD_APP_VERSION = 10012,
  CONTAIN_NG_WORD = 10015,
  OLD_RESOURCE_VERSION = 10016,
  USER_STATUS_BAN = 10026,
  USER_NOT_FOUND = 30000,
  PASSWORD_INVALID_CHARACTER = 30009,
  USER_TAKEOVER_ERROR = 30010,
  MONSTER_ALL_SELL = 40015,
  USE_ITEM_ERROR = 50004,
  SHOP_ITEM_LIMIT_OVER = 51001,
  ITEMBOX_LIMIT_OVER = 51002,
  SHOP_BOX_LIMIT_OVER = 52001,
  LIMIT_MONSTER_BOX = 61002,
};

}  // namespace ApiCode

// What the numbers in records mean. A server may send a number that has no name here.
namespace ApiDefine {

enum class ItemType { Recovery = 1, ExpUp, ComeHome, FieldEffect, Support, Evolution, Currency = 100 };
enum class FavoriteType { None, Favorite_1, Favorite_2, Favorite_3 };
enum class MonsterType { Attack = 1, Defense, Support };
enum class Attribute { Fire = 1, Wood, Warter, Light, Dark };
enum class PresentType { Item = 1, Monster };
enum class PresentKind { Present = 1, TreasureBox, Egg };
enum class BlockClearRewardType { Item = 1, Monster };
enum class PresentReceiveState {
  Complete,
  NotExist,
  NotMine,
  AlreadyReceived,
  Expired,
  OverPossessionLimit,
  OverBoxLimit
};
enum class PowerUpTimeType { None, Day, Night };
enum class LoginCampaignType { Invalid, NormalLoginBonus, StreakLoginBonus };
enum class ResourceType { Invalid, Coin, ColorStone };
enum class BoxShopType { Invalid, Monster, Item };
enum class OS { Windows, iOS, Android };

constexpr int GetOS() { return static_cast<int>(OS::Android); }

namespace General::Code {
inline constexpr char INTERVAL[] = "interval";
inline constexpr char VAL[] = "val";
}  // namespace General::Code

namespace General::Key {
inline constexpr char AP_AUTO_RECOVERY[] = "user_ap_auto_recovery";
inline constexpr char TIME_TYPE_POWER_UP_RATE[] = "time_type_power_up_rate";
}  // namespace General::Key

}  // namespace ApiDefine

}  // namespace fk
