#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/protocol/enums.h"

// The messages of Struct.proto as plain records, so that only the codec needs the protocol-buffers runtime.
namespace fk {

// row * kBlockColumns + column, from the top left.
using CellId = uint32_t;
inline constexpr CellId kBlockColumns = 7;
inline constexpr CellId kBlockRows = 9;
inline constexpr CellId kBlockCells = kBlockColumns * kBlockRows;

// How a request went; when it did not succeed, only the error code counts.
struct CommonResponse {
  uint32_t Now = 0;
  bool Maintenance = false;
  bool Succeed = false;
  eErrorCode Errorcode{};
};

// A user's standing in the block.
struct UserInfo {
  uint32_t Userid = 0;
  eInfluenceType Influence{};
  uint32_t Blockpoint = 0;
};

// One monster on the field, as the server holds it.
struct MonsterInfo {
  uint32_t Userid = 0;
  uint32_t Monsterid = 0;
  uint32_t Mstmonstersid = 0;
  eInfluenceType Influence{};
  CellId Cellid = 0;
  uint32_t Level = 0;
  uint32_t Hp = 0;
  uint32_t Maxhp = 0;
  uint32_t Orgatk = 0;
  uint32_t Atk = 0;
  uint32_t Orgdef = 0;
  uint32_t Def = 0;
  uint32_t Orgap = 0;
  uint32_t Ap = 0;
  uint32_t Exp = 0;
  uint32_t Luck = 0;
  uint32_t Skillid = 0;
  bool Usedskill = false;
  uint32_t Poweruptimetype = 0;
};

// A number of one item.
struct ItemInfo {
  uint32_t Mstitemsid = 0;
  uint32_t Val = 0;
};

// One treasure on the field. Both durations are seconds from its start time.
struct TreasureInfo {
  uint32_t Sequenceid = 0;
  uint32_t Msttreasurerewardsid = 0;
  CellId Cellid = 0;
  uint64_t Starttime = 0;
  uint64_t Activeduration = 0;
  uint32_t Spawnduration = 0;
  eTreasureKind Kind{};
};

// One reward of a completed block.
struct RewardInfo {
  uint32_t Type = 0;
  uint32_t Id = 0;
  uint32_t Cnt = 0;
};

// Joins a block's room, as the player or as a computer-controlled user.
struct RoomInRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_ROOM_IN;
  std::string Sessionid;
  uint32_t Userid = 0;
  std::string Areaid;
  std::string Blockid;
  std::string Address;
};

// The room's whole state; both arrays have one entry for each cell.
struct RoomInResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_ROOM_IN;
  CommonResponse Common;
  std::vector<uint32_t> Influenceidarray;
  std::vector<uint32_t> Influenceuseridarray;
  std::vector<MonsterInfo> Monsters;
  std::vector<TreasureInfo> Treasures;
  std::vector<UserInfo> Users;
  uint32_t Owneruserid = 0;
  eRoomInStatus Status{};
};

// A user left; the owner is who drives the computer-controlled monsters from now on.
struct RoomOutResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_ROOM_OUT;
  CommonResponse Common;
  uint32_t Userid = 0;
  uint32_t Owneruserid = 0;
};

struct MonsterPlacementRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_MONSTER_PLACEMENT;
  std::string Sessionid;
  uint32_t Userid = 0;
  std::string Blockid;
  uint32_t Monsterid = 0;
  CellId Cellid = 0;
};

struct MonsterPlacementResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_MONSTER_PLACEMENT;
  CommonResponse Common;
  UserInfo User;
  MonsterInfo Monster;
  eMonsterPlacementStatus Status{};
};

struct MonsterComeHomeRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_MONSTER_COMEHOME;
  std::string Sessionid;
  uint32_t Userid = 0;
  std::string Blockid;
  uint32_t Monsterid = 0;
};

struct MonsterComeHomeResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_MONSTER_COMEHOME;
  CommonResponse Common;
  UserInfo User;
  MonsterInfo Monster;
  eMonsterComeHomeStatus Status{};
};

// One step of a drawn route. The routes are its first cell, then the turns that are still ahead.
struct MonsterMoveRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_MONSTER_MOVE;
  std::string Sessionid;
  uint32_t Userid = 0;
  std::string Blockid;
  uint32_t Monsterid = 0;
  CellId Tocellid = 0;
  CellId Fromcellid = 0;
  CellId Endcellid = 0;
  std::vector<CellId> Routes;
};

struct MonsterMoveResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_MONSTER_MOVE;
  CommonResponse Common;
  UserInfo User;
  uint32_t Monsterid = 0;
  CellId Tocellid = 0;
  CellId Fromcellid = 0;
  CellId Endcellid = 0;
  std::vector<CellId> Routes;
  eMonsterMoveStatus Status{};
};

struct NormalBtlRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_MONSTER_NORMAL_BTL;
  std::string Sessionid;
  uint32_t Userid = 0;
  std::string Blockid;
  uint32_t Atkmonsterid = 0;
  uint32_t Defmonsterid = 0;
  std::vector<uint32_t> Chainmonsterids;
};

// Both monsters after the battle, and the damage of each hit. A substitute or barrier leads the other monsters.
struct NormalBtlResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_MONSTER_NORMAL_BTL;
  CommonResponse Common;
  uint32_t Initiateuserid = 0;
  std::vector<UserInfo> Users;
  MonsterInfo Atkmonster;
  MonsterInfo Defmonster;
  std::vector<uint32_t> Damagefromattacker;
  std::vector<uint32_t> Damagefromdefender;
  std::vector<uint32_t> Battledeathmonsterids;
  std::vector<MonsterInfo> Otherskillmonster;
  eNormalBtlStatus Status{};
};

struct ItemUseRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_ITEM_USE;
  std::string Sessionid;
  uint32_t Userid = 0;
  std::string Blockid;
  uint32_t Monsterid = 0;
  uint32_t Itemid = 0;
  uint32_t Num = 0;
};

struct ItemUseResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_ITEM_USE;
  CommonResponse Common;
  uint32_t Userid = 0;
  MonsterInfo Monster;
  uint32_t Itemid = 0;
  uint32_t Leftoversnum = 0;
  eItemUseStatus Status{};
};

struct TreasurePopResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_TREASURE_POP;
  std::vector<TreasureInfo> Treasures;
};

struct TreasureGetRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_TREASURE_GET;
  std::string Sessionid;
  std::string Blockid;
  CellId Cellid = 0;
};

struct TreasureGetResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_TREASURE_GET;
  CommonResponse Common;
  uint32_t Userid = 0;
  uint32_t Sequenceid = 0;
  eTreasureGetStatus Status{};
};

struct BlockCompleteRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_BLOCK_COMPLETE;
  std::string Sessionid;
  std::string Blockid;
};

struct BlockCompleteResponse {
  static constexpr auto kPayloadType = ePayLoadType::eUCAST_BLOCK_COMPLETE;
  uint32_t Missionid = 0;
  std::vector<RewardInfo> Rewardinfo;
};

// Monsters whose parameters changed, or that are new on the field.
struct MonseterParameterResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_MONSTER_PARAMETER;
  std::vector<MonsterInfo> Monsters;
};

struct BattleScreenResultRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_BATTLE_SCREEN_RESULT;
  std::string Sessionid;
  uint32_t Userid = 0;
  std::string Blockid;
};

// What the visit earned.
struct BattleScreenResultResponse {
  static constexpr auto kPayloadType = ePayLoadType::eUCAST_BATTLE_SCREEN_RESULT;
  CommonResponse Common;
  uint32_t Movecnt = 0;
  uint32_t Coinpermove = 0;
  uint32_t Killcnt = 0;
  uint32_t Coinperkill = 0;
};

struct LagTimeSettingRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_LAG_TIME_SETTING;
  uint32_t Lagtime = 0;
};

struct NpcMonsterCreateRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_NPC_MONSTER_CREATE;
  std::string Blockid;
  uint32_t Mstmonstersid = 0;
  CellId Cellid = 0;
  uint32_t Level = 0;
  uint32_t Hp = 0;
  uint32_t Maxhp = 0;
  uint32_t Orgatk = 0;
  uint32_t Orgdef = 0;
  uint32_t Orgap = 0;
  uint32_t Skillid = 0;
  uint32_t Poweruptimetype = 0;
};

// A battle against whatever a route encloses. The attackers' cells are the route, the defenders' those inside it.
struct CombinedBtlRequest {
  static constexpr auto kPayloadType = ePayLoadType::eREQ_MONSTER_COMBINED_BTL;
  std::string Sessionid;
  std::string Blockid;
  uint32_t Initiateuserid = 0;
  uint32_t Initiatemonsterid = 0;
  std::vector<uint32_t> Atkmonsterids;
  std::vector<uint32_t> Defmonsterids;
  std::vector<CellId> Atkcells;
  std::vector<CellId> Defcells;
};

// The monsters after the battle, with one damage for each defender.
struct CombinedBtlResponse {
  static constexpr auto kPayloadType = ePayLoadType::eBCAST_MONSTER_COMBINED_BTL;
  CommonResponse Common;
  uint32_t Initiateuserid = 0;
  uint32_t Initiatemonsterid = 0;
  eInfluenceType Initiateuserinfluence{};
  UserInfo User;
  std::vector<uint32_t> Damagelist;
  std::vector<MonsterInfo> Atkmonsters;
  std::vector<MonsterInfo> Defmonsters;
  std::vector<CellId> Atkcells;
  std::vector<CellId> Defcells;
  std::vector<uint32_t> Battledeathmonsterids;
  eCombinedBtlStatus Status{};
};

struct DisconnectNotificationResponse {
  static constexpr auto kPayloadType = ePayLoadType::eUCAST_DISCONNECT_NOTIFICATION;
  CommonResponse Common;
  uint32_t Userid = 0;
};

}  // namespace fk
