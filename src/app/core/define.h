/*
 * Holds compile-time constants and enums, and declares four functions that read the settings at
 * run time. The field grid is nested: cells make up a block and blocks make up an area, and their
 * sizes in metres are written out as plain numbers, so a change at one level needs a matching
 * change at the others. Server addresses are put together from a scheme, a host and one of the
 * paths, by way of the URL formats.
 */
#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/math.h"

// The game's fixed values. Those that are functions come from the settings.
namespace fk::Define {

namespace App {
// AssetBundle::URL() ends in this text, so raising it also moves the game to another bundle folder
// on the server, and the bundles have to be there under the new version.
inline constexpr char VERSION[] = "1.0.1";
inline constexpr char DEVELOP_VERSION[] = "1";
inline constexpr char EXECUTABLE_FILENAME[] = "fieldkin";
// The underscore is part of the suffix, so it goes straight after a name with no separator added.
inline constexpr char RIG_SKELETON_DATA_EXTENSION[] = "_SkeletonData";
}  // namespace App

namespace Scene {
inline constexpr char DEBUG_TOP[] = "DebugTopScene";
inline constexpr char FIELD_TUTORIAL[] = "FieldTutorialScene";
inline constexpr char START[] = "StartScene";
inline constexpr char SHOP[] = "ShopScene";
inline constexpr char INITIAL_SETTINGS[] = "InitialSettingScene";
inline constexpr char MONSTER[] = "MonsterScene";
inline constexpr char HOME[] = "HomeScene";
inline constexpr char EFFECT[] = "EffectScene";
inline constexpr char MAP[] = "MapScene";
inline constexpr char GACHA[] = "GachaScene";
inline constexpr char FIELD[] = "FieldScene";
inline constexpr char ASSET_DOWNLOAD[] = "AssetDownloadScene";
}  // namespace Scene

namespace Display {
// Portrait format: 1136 / 640 is 1.775, a hair under 16:9. SIZE is built from these two and
// follows any change.
inline constexpr int WIDTH = 640;
inline constexpr int HEIGHT = 1136;
inline constexpr Vec2 SIZE{WIDTH, HEIGHT};
}  // namespace Display

namespace AssetBundle {
std::string URL();
}

namespace Area {
// The metres are not computed from the block counts but have to agree with them: 5 blocks of 140 m
// make the 700 m of width, and 5 blocks of 180 m make the 900 m of height.
inline constexpr int BLOCK_NUM_X = 5;
inline constexpr int BLOCK_NUM_Y = 5;
inline constexpr int WIDTH_METRES = 700;
inline constexpr int HEIGHT_METRES = 900;
}  // namespace Area

namespace Block {
inline constexpr int CELL_NUM_X = 7;
inline constexpr int CELL_NUM_Y = 9;
// 7 * 9 gives 63 cells, so a zero-based index into one block runs from 0 to 62. A whole area is 35
// by 45 cells, which is 1575.
inline constexpr int CELL_COUNT = CELL_NUM_X * CELL_NUM_Y;
inline constexpr float MIN_WIDTH_PADDING_PERC = 0.02f;
// Has to stay CELL_NUM_X times the width of a cell, 7 * 20 = 140, just as the height is 9 * 20 =
// 180. Nothing checks this when it is compiled.
inline constexpr int WIDTH_METERS = 140;
inline constexpr int HEIGHT_METERS = 180;
}  // namespace Block

namespace Cell {
// The smallest unit of the grid, a square of 20 m. Another size here would put the block and area
// metres out of step, since those are separate numbers.
inline constexpr int WIDTH_METERS = 20;
inline constexpr int HEIGHT_METERS = 20;
}  // namespace Cell

namespace BattleServer {
// These limits are unsigned, so arithmetic that mixes them with an int is unsigned too: 3000 less
// an elapsed 5000 wraps to a huge number instead of going below zero. Compare before subtracting.
inline constexpr unsigned NETWORK_CHANGE_TIMEOUT_MILLISEC = 3000;
inline constexpr unsigned CONNECT_TIMEOUT = 5000;  // milliseconds
inline constexpr unsigned MAX_RECONNECT_ATTEMPTS = 3;
}  // namespace BattleServer

namespace Api {
inline constexpr float TIMEOUT = 5;
inline constexpr char URL_FORMAT[] = "{0}://{1}{2}";
inline constexpr char SCHEME[] = "https";
// The bare host as the settings hold it, meant for {1} of URL_FORMAT; a scheme in that setting
// would end up in the address twice.
std::string DEFAULT_HOST();
}  // namespace Api

namespace Api::Path {
namespace Version {
inline constexpr char CHECK[] = "/version/check";
}
namespace Master {
inline constexpr char LIST[] = "/master/list";
}
namespace User {
inline constexpr char CREATE[] = "/user/create";
inline constexpr char LOGIN[] = "/user/login";
inline constexpr char SET_NICKNAME[] = "/user/setnickname";
inline constexpr char SET_INFLUENCE_ID[] = "/user/setinfluenceid";
inline constexpr char SET_TAKEOVER_PASSWORD[] = "/user/settakeoverpassword";
inline constexpr char TAKEOVER[] = "/user/takeover";
inline constexpr char READ_TERMS[] = "/user/readterms";
}  // namespace User
namespace Tutorial {
inline constexpr char UPDATE[] = "/tutorial/update";
}
namespace Monster {
inline constexpr char LIST[] = "/monster/list";
inline constexpr char FAVORITE[] = "/monster/favorite";
inline constexpr char EVOL[] = "/monster/evol";
inline constexpr char SELL[] = "/monster/sell";
inline constexpr char GET_NICKNAME[] = "/monster/getnickname";
inline constexpr char SET_NICKNAME[] = "/monster/setnickname";
}  // namespace Monster
namespace Item {
inline constexpr char USE[] = "/item/use";
inline constexpr char LIST[] = "/item/list";
inline constexpr char SELL[] = "/item/sell";
}  // namespace Item
namespace Map {
// Inside Api::Path the name Map means this namespace and hides the one with the tile settings.
// Code written there has to say Define::Map to reach TILE_TEXTURE_SIZE and the zooms.
inline constexpr char CREATE[] = "/map/create";
}
namespace Navi {
inline constexpr char TERRITORY[] = "/navi/territory";
inline constexpr char AREA[] = "/navi/area";
inline constexpr char CAPTURE[] = "/navi/capture";
inline constexpr char BLOCK_CENTER[] = "/navi/blockcenter";
inline constexpr char CHECK_CAPTURE[] = "/navi/checkcapture";
}  // namespace Navi
namespace Present {
inline constexpr char LIST[] = "/present/list";
inline constexpr char RECEIVE[] = "/present/receive";
}  // namespace Present
namespace Combine {
inline constexpr char MONSTER[] = "/combine/monster";
}
namespace Home {
inline constexpr char TOP[] = "/home/top";
inline constexpr char DETAIL[] = "/home/detail";
}  // namespace Home
namespace Gacha {
inline constexpr char LIST[] = "/gacha/list";
inline constexpr char DRAW[] = "/gacha/draw";
inline constexpr char DETAIL[] = "/gacha/detail";
}  // namespace Gacha
namespace ItemShop {
inline constexpr char LIST[] = "/itemshop/list";
inline constexpr char BUY[] = "/itemshop/buy";
}  // namespace ItemShop
namespace BoxShop {
inline constexpr char LIST[] = "/boxshop/list";
inline constexpr char BUY[] = "/boxshop/buy";
}  // namespace BoxShop
namespace BattleServer {
// Hides the outer BattleServer in the same way: the timeouts are in Define::BattleServer, and only
// paths are found here.
inline constexpr char MONSTER_CONNECTION[] = "/battleserver/monsterconnection";
inline constexpr char BLOCK_CONNECTION[] = "/battleserver/blockconnection";
}  // namespace BattleServer
namespace ApiServer {
inline constexpr char CONNECTION[] = "/apiserver/connection";
}
}  // namespace Api::Path

namespace Webview {
inline constexpr char URL_FORMAT[] = "{0}://{1}{2}";
inline constexpr char SCHEME[] = "https";
std::string HOST();
}  // namespace Webview

namespace Webview::Path {
inline constexpr char TAKEOVER[] = "/takeover/index.html";
inline constexpr char HELP[] = "/help/index.html";
inline constexpr char PRIVACY_POLICY[] = "/privacy/index.html";
// The words in square brackets are markers to be replaced before the address is opened; they are
// not the numbered {0} kind, so filling URL_FORMAT leaves them in place. A value with a space or
// an ampersand has to be percent-encoded first, or it would break up the query.
inline constexpr char CONTACT[] =
    "/contact/send?user_code=[USER_CODE]&os_version=[OS_VERSION]&app_version=[APP_VERSION]";
inline constexpr char TERMS_OF_USE[] = "/terms/index.html";
inline constexpr char CREDIT[] = "/credit/index.html";
inline constexpr char COPYRIGHT[] = "/copyright/index.html";
inline constexpr char COMMERCIAL[] = "/commercial/index.html";
inline constexpr char SETTLEMENT[] = "/settlement/index.html";
inline constexpr char NOTICE[] = "/news/index.html";
// Uses the same [USER_CODE] marker as CONTACT, so one replacement step can serve both.
inline constexpr char RANKING[] = "/ranking/user?user_code=[USER_CODE]";
}  // namespace Webview::Path

namespace Map {
// The whole pattern of a tile's address: {0} is the zoom, {1} the column and {2} the row.
std::string TILE_SERVER_URL();
inline constexpr float MAP_REQUEST_RETRY_DELAY = 1;
inline constexpr float LOCATION_UPDATE_TIME_OUT = 2;
inline constexpr int TILE_TEXTURE_SIZE = 256;
// Each zoom step doubles the tiles along each side of the world map, so one tile at zoom 16 covers
// the ground of 4 by 4 tiles at zoom 18. At the equator a tile at 18 is about 153 m wide, or 0.6 m
// for each of its 256 pixels, and less towards the poles.
inline constexpr int BATTLE_FIELD_MAP_ZOOM = 18;
inline constexpr int HOME_MAP_ZOOM = 17;
inline constexpr int NAVI_MAP_ZOOM = 16;
}  // namespace Map

namespace PlayerPrefsKey {
// The text is the key itself: changing it cuts off a value already stored under the old one, while
// renaming the constant does no such harm.
inline constexpr char OPTION_VOLUME_SFX[] = "option_volume_sfx";
inline constexpr char OPTION_VOLUME_BGM[] = "option_volume_bgm";
}  // namespace PlayerPrefsKey

namespace UI {
FK_ENUM(RootType, Default, DontDestroy);
}

namespace Coroutine {
FK_ENUM(State, None, Connecting, Success, Failed);
}

FK_ENUM(SkillTiming, BEFORE_NORMAL_BTL, BEFORE_RECEIVE_NORMAL_BTL_HIT, AFTER_RECEIVE_NORMAL_BTL_HIT);

// The numbers rise in the order of the list with gaps of ten, so a step can be put between two
// others, say 15 after AREA_CAPTURE, without renumbering any. FINISH is far above the rest and
// still compares as the last.
FK_ENUM(TutorialID, WELCOME = 0, AREA_CAPTURE = 10, AREA_DESCRIPTION = 20, MONSTER_ARRANGEMENT = 30, MONSTER_MOVE = 40,
        BATTLE_CHAIN = 50, BATTLE_BOX_FIGHT = 60, FINISH = 999999);

namespace Effect {
FK_ENUM(Rig, MOVE, LEVEL_UP, ROUTE_CIRCLE, COME_HOME);
// No entry is given a number, so each one's value depends on its place in the list. Inserting or
// removing one in the middle shifts those behind it, which matters wherever the number rather than
// the name is kept.
FK_ENUM(Prefab, NONE, HIT_EXPLOSION, HIT_FIRE, HIT_WOOD, HIT_WATER, HIT_LIGHT, HIT_DARK, HIT_COMBINED, MOVE_SPARKLE,
        SPAWN, COMEHOME, DMG_NUMBER, HEAL_NUMBER, GET_TREASURE, BEFORE_TREASURE1, BEFORE_TREASURE2, BEFORE_TREASURE3,
        OPEN_PRESENT, MOVE_AVAILABLE, GET_COIN, GET_COIN_STAR, SURROUNDED, SURROUNDED_BG, CHAIN_TOP_SCREEN, CHAIN,
        COMBO, ROUTE_HEAD, ROUTE_BODY, TUTORIAL_ROUTE_BODY, TUTORIAL_ROUTE_LINE, LEVEL_UP_CIRCLE, FIELD_HEAL, ICON_HEAL,
        COMBO_AURA1, COMBO_AURA2, CHAIN_AURA1, CHAIN_AURA2, ROUTE_LINE_BASE, ROUTE_LINE_ENERGY, MONSTER_MARKER,
        SKILL_ACTIVATED_FRONT, SKILL_ACTIVATED_BACK, SKILL_POWERUP, SKILL_GATHER_FIRE, SKILL_GATHER_WATER,
        SKILL_GATHER_WOOD, SKULL, SKILL_DAMAGE_CUT, DOUBLE_ATTACK_SKILL_ACTIVATED, MICHIZURE_SKILL_ACTIVATED,
        ATK_UP_SKILL_ACTIVATED, DEF_UP_SKILL_ACTIVATED, ONE_HIT_KILL_SKILL_ACTIVATED, HEAL_SKILL_ACTIVATED,
        COUNTER_SKILL_ACTIVATED, DMG_CUT_SKILL_ACTIVATED, MIGAWARI_SKILL_ACTIVATED);
}  // namespace Effect

// Below 100 music, from 100 jingles, from 200 sound effects.
FK_ENUM(Sound, None, Title, Home, Menu, FieldWinning, FieldLosing, FieldEvent, BlockClear = 100, BlockWinning,
        BlockLosing, MonsterFanfare, PressBtn = 200, OpenWindow, CloseWindow, UseItem, ErrorAlert, CombineExpUp,
        CombineOrSellSelectMonster, CombineOrSellCancelMonster, CombineNormalSuccess, CombineCriticalSuccess,
        EvolutionFloatingStones, EvolutionCombineStones, EvolutionLight, SellMonster, BuyItem, CaptureArea,
        GachaMasuMovement, GachaOpenDoor, GachaEggShake, GachaEggDelivery, GachaEggCrack, GachaTextAppear,
        LoginBonusStamp, LoginBonusGetItem, TransitionToField, TreasureSpawnOnField, OpenTreasure, EggSpawnOnField,
        CrackEggOnField, PickupItemOnField, GetCoin, MonsterPlacement, MonsterComeHome, DrawRoute, DrawRouteOverAlly,
        DrawRouteOverEnemy, FinishDrawingRoute, Move, MoveOverAlly, NormalAttack, CriticalAttack, NormalDamage,
        CriticalDamage, Death, SmallKakomiAttack, SkillBuff, SkillDebuff, HpRecovery, LevelUp, FieldEntry,
        MediumKakomiAttack, LargeKakomiAttack, AllyWinning, EnemyWinning, GachaResultsEggCrack, FireAttack, WaterAttack,
        WindAttack, LightAttack, DarkAttack, GachaWait = 261, ResultNumberCount);

}  // namespace fk::Define
