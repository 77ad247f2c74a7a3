/*
 * Gives names to the numbers that the battle messages carry. The codec converts between these
 * enumerations and the generated ones by plain casts, and a payload type is cast straight into the
 * record's type. The position of an enumerator is therefore part of the protocol: inserting or
 * reordering one changes what the other side understands.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The enumerations of Struct.proto. In every status, 0 is success.
namespace fk {

// Requests go to the server, unicasts to the one who asked, broadcasts to the whole room.
enum class ePayLoadType : uint16_t {
  eREQ_ROOM_IN = 0,
  eUCAST_ROOM_IN = 1,
  eBCAST_ROOM_IN = 2,
  eREQ_ROOM_OUT = 3,
  eBCAST_ROOM_OUT = 4,
  eREQ_MONSTER_PLACEMENT = 5,
  eBCAST_MONSTER_PLACEMENT = 6,
  eREQ_MONSTER_COMEHOME = 7,
  eBCAST_MONSTER_COMEHOME = 8,
  eREQ_MONSTER_MOVE = 9,
  eBCAST_MONSTER_MOVE = 10,
  eREQ_MONSTER_NORMAL_BTL = 11,
  eBCAST_MONSTER_NORMAL_BTL = 12,
  // No name here has 13 or 14, so this number must stay written out.
  eREQ_MONSTER_GROUP_BTL = 15,
  eBCAST_MONSTER_GROUP_BTL = 16,
  eREQ_ITEM_USE = 17,
  eBCAST_ITEM_USE = 18,
  eBCAST_TREASURE_POP = 19,
  eREQ_TREASURE_GET = 20,
  eBCAST_TREASURE_GET = 21,
  eREQ_BLOCK_COMPLETE = 22,
  eUCAST_BLOCK_COMPLETE = 23,
  eBCAST_MONSTER_PARAMETER = 24,
  eREQ_BATTLE_SCREEN_RESULT = 25,
  eUCAST_BATTLE_SCREEN_RESULT = 26,
  eREQ_LAG_TIME_SETTING = 27,
  eREQ_NPC_MONSTER_CREATE = 28,
  eREQ_MONSTER_COMBINED_BTL = 29,
  eBCAST_MONSTER_COMBINED_BTL = 30,
  eUCAST_DISCONNECT_NOTIFICATION = 31,
};

enum class eErrorCode { eNO_ERROR, eROOM_NO_ENTRY, eUSER_DB_NOT_EXIST, eINVALID_CELL, eDB_ERROR, eSYSTEM_ERROR };

// Black is the computer-controlled side.
enum class eInfluenceType { eNULL, eRED, eBLUE, eGREEN, eBLACK };

enum class eTreasureKind { eTREASURE_KIND_NULL, ePRESENT, eTREASURE, eEGG };

enum class eRoomInStatus { eROOM_IN_SUCCESS, eROOM_USER_LIMIT };

enum class eMonsterPlacementStatus {
  ePLACEMENT_SUCCESS,
  ePLACEMENT_FAILURE,
  ePLACEMENT_LACK_MONSTER_HP,
  ePLACEMENT_UPPER_LIMIT
};

enum class eMonsterComeHomeStatus { eCOMEHOME_SUCCESS, eCOMEHOME_FAILURE };

// RequestQueue reports a lost connection with the value 1, so the second enumerator doubles as the
// general failure.
enum class eMonsterMoveStatus {
  eMOVE_SUCCESS,
  eMOVE_FAILURE,
  eMOVE_EXIST_ENEMY,
  eMOVE_EXIST_SAME_TEAM_MONSTER,
  eMOVE_MONSTER_HP_0
};

enum class eNormalBtlStatus { eBTL_SUCCESS, eBTL_NO_EXIST_ATTACKER, eBTL_NO_EXIST_DEFENDER };

enum class eItemUseStatus {
  eITEM_USE_SUCCESS,
  eITEM_USE_NOT_ITEM,
  eITEM_USE_NOT_ENOUGH_POSSESS,
  eITEM_USE_MONSTER_IN_BOX,
  eITEM_USE_NO_NEED_FOR_RECOVERY,
  eITEM_USE_NO_EXIST_MONSTER
};

enum class eTreasureGetStatus { eTREASURE_GET_SUCCESS, eTREASURE_NOT_EXIST };

// Here too, value 1 arrives with a null request when the connection was lost.
enum class eCombinedBtlStatus { eCOMBINED_BTL_SUCCESS, eCOMBINED_BTL_NO_EXIST_ATTACKER };

// Defined in message_codec.cpp on top of the generated name table, which keeps protocol buffers
// out of this header. An unknown number gives an empty name.
std::string_view NameOf(eErrorCode code);

}  // namespace fk
