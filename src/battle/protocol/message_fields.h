/*
 * Walks the fields of a record side by side with those of its generated message. The caller
 * supplies `io`, the codec's Writer or Reader, which decides the direction. Single values go
 * through its Value, and cells, lists and inner records through its Nested, which comes back to a
 * Map for each inner record. A field without a line here is neither sent nor read, and the
 * compiler does not notice it. The order of the lines does not affect how the fields are matched,
 * as that goes by name.
 */
#pragma once

#include <concepts>

#include "battle/protocol/messages.h"

// Which field of a plain record is which field of its generated message. One list serves reading and writing.
namespace fk::message_fields {

// Adding const to both sides lets one Map take the const record of the Writer and the mutable one
// of the Reader.
template <class T, class Record>
concept Is = std::same_as<const T, const Record>;

// Hands over the plain field, the present wire value and a setter. The Writer calls the setter and
// the Reader ignores it. The macro relies on the parameters being called `io`, `plain` and `wire`.
#define VALUE(Plain, field) io.Value(plain.Plain, wire.field(), [&](auto value) { wire.set_##field(value); })
// `mutable_` creates an inner message that is missing, so the wire message must not be const, even
// for reading, and its `has_` test is of no use afterwards.
#define NESTED(Plain, field) io.Nested(plain.Plain, *wire.mutable_##field())

// Succeed and Maintenance decide in the codec whether the rest of the message has to be sound.
void Map(auto& io, Is<CommonResponse> auto& plain, auto& wire) {
  VALUE(Now, now);
  VALUE(Maintenance, maintenance);
  VALUE(Succeed, succeed);
  VALUE(Errorcode, errorcode);
}

// Influence is range checked on reading, while the id and the points are not.
void Map(auto& io, Is<UserInfo> auto& plain, auto& wire) {
  VALUE(Userid, userid);
  VALUE(Influence, influence);
  VALUE(Blockpoint, blockpoint);
}

void Map(auto& io, Is<MonsterInfo> auto& plain, auto& wire) {
  VALUE(Userid, userid);
  VALUE(Monsterid, monsterid);
  VALUE(Mstmonstersid, mstmonstersid);
  VALUE(Influence, influence);
  // The Reader notices a missing monster by this field: the inner message is created empty, and an
  // empty cell fails the check.
  NESTED(Cellid, cellid);
  VALUE(Level, level);
  VALUE(Hp, hp);
  VALUE(Maxhp, maxhp);
  VALUE(Orgatk, orgatk);
  VALUE(Atk, atk);
  VALUE(Orgdef, orgdef);
  VALUE(Def, def);
  VALUE(Orgap, orgap);
  VALUE(Ap, ap);
  VALUE(Exp, exp);
  VALUE(Luck, luck);
  VALUE(Skillid, skillid);
  VALUE(Usedskill, usedskill);
  VALUE(Poweruptimetype, poweruptimetype);
}

void Map(auto& io, Is<TreasureInfo> auto& plain, auto& wire) {
  VALUE(Sequenceid, sequenceid);
  VALUE(Msttreasurerewardsid, msttreasurerewardsid);
  // Of a treasure, only the cell is checked against the block.
  NESTED(Cellid, cellid);
  VALUE(Starttime, starttime);
  VALUE(Activeduration, activeduration);
  VALUE(Spawnduration, spawnduration);
  VALUE(Kind, kind);
}

void Map(auto& io, Is<RewardInfo> auto& plain, auto& wire) {
  VALUE(Type, type);
  VALUE(Id, id);
  VALUE(Cnt, cnt);
}

void Map(auto& io, Is<RoomInRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Userid, userid);
  VALUE(Areaid, areaid);
  VALUE(Blockid, blockid);
  VALUE(Address, address);
}

void Map(auto& io, Is<RoomInResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  // One number per cell, in cell order. The codec checks the length of both lists and the range of
  // the influences after the whole message has been read.
  NESTED(Influenceidarray, influenceidarray);
  NESTED(Influenceuseridarray, influenceuseridarray);
  NESTED(Monsters, monsters);
  NESTED(Treasures, treasures);
  NESTED(Users, users);
  VALUE(Owneruserid, owneruserid);
  VALUE(Status, status);
}

// Without a Status, only the common part can mark this message as a failure.
void Map(auto& io, Is<RoomOutResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  VALUE(Userid, userid);
  VALUE(Owneruserid, owneruserid);
}

void Map(auto& io, Is<MonsterPlacementRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Userid, userid);
  VALUE(Blockid, blockid);
  VALUE(Monsterid, monsterid);
  NESTED(Cellid, cellid);
}

void Map(auto& io, Is<MonsterPlacementResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  // A single user, whose presence the codec tests before this line creates it.
  NESTED(User, user);
  NESTED(Monster, monster);
  VALUE(Status, status);
}

void Map(auto& io, Is<MonsterComeHomeRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Userid, userid);
  VALUE(Blockid, blockid);
  VALUE(Monsterid, monsterid);
}

// Has the same shape as the placement answer, so the same checks for user and monster apply.
void Map(auto& io, Is<MonsterComeHomeResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  NESTED(User, user);
  NESTED(Monster, monster);
  VALUE(Status, status);
}

void Map(auto& io, Is<MonsterMoveRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Userid, userid);
  VALUE(Blockid, blockid);
  VALUE(Monsterid, monsterid);
  // The three cells travel as one byte each, so a value above 255 would be cut on writing.
  NESTED(Tocellid, tocellid);
  NESTED(Fromcellid, fromcellid);
  NESTED(Endcellid, endcellid);
  NESTED(Routes, routes);
}

void Map(auto& io, Is<MonsterMoveResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  NESTED(User, user);
  // Only the id of the monster, which the Reader does not check. The soundness of a move rests on
  // its user and its cells.
  VALUE(Monsterid, monsterid);
  NESTED(Tocellid, tocellid);
  NESTED(Fromcellid, fromcellid);
  NESTED(Endcellid, endcellid);
  NESTED(Routes, routes);
  VALUE(Status, status);
}

void Map(auto& io, Is<NormalBtlRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Userid, userid);
  VALUE(Blockid, blockid);
  VALUE(Atkmonsterid, atkmonsterid);
  VALUE(Defmonsterid, defmonsterid);
  NESTED(Chainmonsterids, chainmonsterids);
}

void Map(auto& io, Is<NormalBtlResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  // The initiator is a bare id here, by which RequestQueue finds the request that was answered.
  VALUE(Initiateuserid, initiateuserid);
  NESTED(Users, users);
  // Both monsters have to be there in a successful battle, since a missing one reads as an empty
  // cell.
  NESTED(Atkmonster, atkmonster);
  NESTED(Defmonster, defmonster);
  NESTED(Damagefromattacker, damagefromattacker);
  NESTED(Damagefromdefender, damagefromdefender);
  NESTED(Battledeathmonsterids, battledeathmonsterids);
  NESTED(Otherskillmonster, otherskillmonster);
  VALUE(Status, status);
}

void Map(auto& io, Is<ItemUseRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Userid, userid);
  VALUE(Blockid, blockid);
  VALUE(Monsterid, monsterid);
  VALUE(Itemid, itemid);
  VALUE(Num, num);
}

// The user is a bare id here, so a missing one reads as 0 without making the message unsound.
void Map(auto& io, Is<ItemUseResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  VALUE(Userid, userid);
  NESTED(Monster, monster);
  VALUE(Itemid, itemid);
  VALUE(Leftoversnum, leftoversnum);
  VALUE(Status, status);
}

// With neither a common part nor a status, no failure can excuse a bad value: one wrong cell makes
// the whole message unsound.
void Map(auto& io, Is<TreasurePopResponse> auto& plain, auto& wire) { NESTED(Treasures, treasures); }

void Map(auto& io, Is<TreasureGetRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Blockid, blockid);
  NESTED(Cellid, cellid);
}

// Nothing mapped here is range checked. The treasure is named by its sequence id, though the
// request named it by its cell.
void Map(auto& io, Is<TreasureGetResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  VALUE(Userid, userid);
  VALUE(Sequenceid, sequenceid);
  VALUE(Status, status);
}

void Map(auto& io, Is<BlockCompleteRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Blockid, blockid);
}

// Has no common part, so it is always judged by its content.
void Map(auto& io, Is<BlockCompleteResponse> auto& plain, auto& wire) {
  VALUE(Missionid, missionid);
  NESTED(Rewardinfo, rewardinfo);
}

void Map(auto& io, Is<MonseterParameterResponse> auto& plain, auto& wire) { NESTED(Monsters, monsters); }

void Map(auto& io, Is<BattleScreenResultRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Userid, userid);
  VALUE(Blockid, blockid);
}

// Names no user, so this answer cannot be matched to a request by user id as the battle answers
// are.
void Map(auto& io, Is<BattleScreenResultResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  VALUE(Movecnt, movecnt);
  VALUE(Coinpermove, coinpermove);
  VALUE(Killcnt, killcnt);
  VALUE(Coinperkill, coinperkill);
}

void Map(auto& io, Is<LagTimeSettingRequest> auto& plain, auto& wire) { VALUE(Lagtime, lagtime); }

// Sends only the original attack, defense and Ap, but both the current and the maximum Hp.
void Map(auto& io, Is<NpcMonsterCreateRequest> auto& plain, auto& wire) {
  VALUE(Blockid, blockid);
  VALUE(Mstmonstersid, mstmonstersid);
  NESTED(Cellid, cellid);
  VALUE(Level, level);
  VALUE(Hp, hp);
  VALUE(Maxhp, maxhp);
  VALUE(Orgatk, orgatk);
  VALUE(Orgdef, orgdef);
  VALUE(Orgap, orgap);
  VALUE(Skillid, skillid);
  VALUE(Poweruptimetype, poweruptimetype);
}

void Map(auto& io, Is<CombinedBtlRequest> auto& plain, auto& wire) {
  VALUE(Sessionid, sessionid);
  VALUE(Blockid, blockid);
  VALUE(Initiateuserid, initiateuserid);
  VALUE(Initiatemonsterid, initiatemonsterid);
  // CombinedBattleRequest puts the chain first in this list and the initiating monster last.
  NESTED(Atkmonsterids, atkmonsterids);
  NESTED(Defmonsterids, defmonsterids);
  // The cells of several areas follow one another with no mark between them.
  NESTED(Atkcells, atkcells);
  NESTED(Defcells, defcells);
}

void Map(auto& io, Is<CombinedBtlResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  VALUE(Initiateuserid, initiateuserid);
  VALUE(Initiatemonsterid, initiatemonsterid);
  VALUE(Initiateuserinfluence, initiateuserinfluence);
  // The codec tests that this user is present, although the initiator's id and influence also
  // stand on their own above.
  NESTED(User, user);
  NESTED(Damagelist, damagelist);
  NESTED(Atkmonsters, atkmonsters);
  NESTED(Defmonsters, defmonsters);
  NESTED(Atkcells, atkcells);
  NESTED(Defcells, defcells);
  NESTED(Battledeathmonsterids, battledeathmonsterids);
  VALUE(Status, status);
}

// Carries a bare user id that is not checked, so a missing one reads as 0.
void Map(auto& io, Is<DisconnectNotificationResponse> auto& plain, auto& wire) {
  NESTED(Common, common);
  VALUE(Userid, userid);
}

#undef VALUE
#undef NESTED

}  // namespace fk::message_fields
