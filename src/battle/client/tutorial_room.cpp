/*
 * Works out locally what a room would answer and raises it on the connection's own response events
 * after a short delay. Place creates monsters from master data, while Move, Attack and Enclose
 * find the ones on the field through FieldHooks. SetupExpectedMove arms a check that the next Move
 * uses up. Health is taken off at once, but the broadcast that reports it follows after the delay.
 */
#include "battle/client/tutorial_room.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/reactive/timer.h"
#include "model/account/user_model.h"
#include "model/master/growth_master_models.h"
#include "model/master/monster_master_model.h"

namespace fk {
namespace {

constexpr double kReplySeconds = 0.1;
// Both damages apply whatever the attack and defense of the monsters are.
constexpr uint32_t kAttackDamage = 203;
constexpr uint32_t kEnclosureDamage = 251;

UserInfo Player() {
  const auto self = UserModel::GetModel()->Self();
  return {static_cast<uint32_t>(self->Id), eInfluenceType{self->InfluenceId}, static_cast<uint32_t>(self->BlockPoint)};
}

// The callback runs after the caller has returned, so it has to hold copies of anything from the
// caller's stack.
void WaitDelay(BattleServerConnection& field, std::function<void()> afterWait) {
  Timer::After(field, kReplySeconds, std::move(afterWait));
}

template <class Response>
void Simulate(BattleServerConnection& field, Event<const Response&>& event, Response resp) {
  // The response is copied but the event is held by reference, so the event must outlive the
  // delay. Callers pass members of `field.resp`.
  WaitDelay(field, [&event, resp] { event(resp); });
}

void Damage(MonsterInfo& monster, uint32_t damage, std::vector<uint32_t>& fallenIds) {
  // Hp is unsigned, so the damage is capped: 150 Hp hit for 203 loses 150 and ends at 0 instead of
  // wrapping round.
  monster.Hp -= std::min(damage, monster.Hp);
  if (monster.Hp == 0) fallenIds.push_back(monster.Monsterid);
}

}  // namespace

// Gives each of the 63 cells a random influence and the user id 0. Both arrays have one entry per
// cell, the length that the codec also demands of a real room.
RoomInResponse TutorialRoom::RandomState() {
  RoomInResponse room{.Influenceuseridarray = std::vector<uint32_t>(kBlockCells)};
  for (CellId cell = 0; cell < kBlockCells; ++cell) {
    room.Influenceidarray.push_back(Random::Range(0, static_cast<int>(eInfluenceType::eBLACK)));
  }
  return room;
}

// `movePath` is compared with the whole `posList` of the next Move, so it must have the same
// compressed form. `cellIdPath` serves only to show the path.
void TutorialRoom::SetupExpectedMove(std::vector<CellId> movePath, const std::vector<CellId>& cellIdPath,
                                     Callback<void(uint32_t)> onFail) {
  m_expectedMovePosList = std::move(movePath);
  m_onExpectedMoveFail = std::move(onFail);
  Global<FieldHooks>().CreateTutorialPath(cellIdPath);
}

MonsterInfo TutorialRoom::CreateDefaultMonster(uint32_t monsterMstId, CellId cellId, bool isNpc) {
  const auto species = MonsterMasterModel::GetModel()->GetData(static_cast<int>(monsterMstId));
  // An unknown species leaves `stats` null too, so the one check below covers both lookups.
  const auto stats = species ? ParameterMasterModel::GetModel()->GetParameter(species->MstParametersId, 1) : nullptr;
  if (!stats) throw std::out_of_range(fmt::format("The master data has no monster {}", monsterMstId));

  MonsterInfo monster;
  // One more than the player's id, so the two sides never share an owner.
  monster.Userid = isNpc ? Player().Userid + 1 : Player().Userid;
  monster.Influence = isNpc ? eInfluenceType::eBLACK : Player().Influence;
  // The first monster gets 4294967295, the next 4294967294.
  monster.Monsterid = m_uniqueLocalMonsterId--;
  monster.Mstmonstersid = monsterMstId;
  monster.Cellid = cellId;
  monster.Level = stats->Level;
  monster.Hp = monster.Maxhp = stats->Hp;
  monster.Atk = monster.Orgatk = stats->Attack;
  monster.Def = monster.Orgdef = stats->Defense;
  monster.Ap = monster.Orgap = stats->Ap;
  monster.Skillid = species->MstSkillId;
  return monster;
}

void TutorialRoom::Place(BattleServerConnection& field, uint32_t monsterMstId, CellId cellId, bool isNpc,
                         PlacementRequest::OnSuccess onSuccess) {
  // Created before the delay, so an unknown monster throws to the caller and no broadcast is
  // scheduled.
  const MonsterInfo monster = CreateDefaultMonster(monsterMstId, cellId, isNpc);
  const PlacementResponse resp{
      {{.User = {monster.Userid, monster.Influence, Player().Blockpoint}, .Monster = monster}}};
  WaitDelay(field, [&field, resp, onSuccess] {
    // The caller's callback runs before the listeners of onPlacement hear of the monster.
    onSuccess(resp);
    field.resp.onPlacement(resp);
  });
}

void TutorialRoom::Move(BattleServerConnection& field, const MonsterInfo& monster, const std::vector<CellId>& posList,
                        bool isFirstAction, MoveRequest::OnFail onFail) {
  // Taken out on every call, so an expectation that meets a later action is dropped unchecked.
  // Clearing it before the callback below also lets that callback arm a new one.
  const auto expected = std::exchange(m_expectedMovePosList, std::nullopt);
  // A wrong path ends here: no broadcast follows and `onFail` is not called.
  if (isFirstAction && expected && *expected != posList) return m_onExpectedMoveFail(monster.Monsterid);
  Global<FieldHooks>().ResetTutorialEffects();

  // Never sent. It serves to split the route, and throws if there are fewer than four cells.
  const MoveRequest request("", monster, posList, "", std::move(onFail));
  const auto blocker = Global<FieldHooks>().MonsterOnCell(request.req.Tocellid);
  // Only the cell being entered is tested, and a monster with no Hp left does not block it.
  if (blocker && blocker->Hp > 0) {
    const auto status = blocker->Influence == Player().Influence ? eMonsterMoveStatus::eMOVE_EXIST_SAME_TEAM_MONSTER
                                                                 : eMonsterMoveStatus::eMOVE_EXIST_ENEMY;
    // The pointer is to the lambda's own copy of the request, so the callback must not keep it.
    return WaitDelay(field, [request, status] { request.onFail(&request, status); });
  }
  // Routes carries the full `posList` here, not the shortened list of the request.
  Simulate(field, field.resp.onMove,
           MoveResponse{{{.User = Player(),
                          .Monsterid = monster.Monsterid,
                          .Tocellid = request.req.Tocellid,
                          .Fromcellid = request.req.Fromcellid,
                          .Endcellid = request.req.Endcellid,
                          .Routes = posList}}});
}

void TutorialRoom::Attack(BattleServerConnection& field, const MonsterInfo& attacker, uint32_t defId,
                          NormalBattleRequest::OnFail onFail) {
  const auto defender = Global<FieldHooks>().MonsterWithId(defId);
  if (!defender) return WaitDelay(field, [onFail] { onFail(nullptr, eNormalBtlStatus::eBTL_NO_EXIST_DEFENDER); });

  NormalBtlResponse battle{
      .Initiateuserid = attacker.Userid, .Atkmonster = attacker, .Damagefromattacker = {kAttackDamage}};
  // An attacker that already has no Hp is reported as fallen. No damage from the defender is
  // filled in.
  if (attacker.Hp == 0) battle.Battledeathmonsterids.push_back(attacker.Monsterid);
  Damage(*defender, kAttackDamage, battle.Battledeathmonsterids);
  // Copied after the damage, so the broadcast shows what is left: 500 Hp becomes 297.
  battle.Defmonster = *defender;
  Simulate(field, field.resp.onNormalBattle, NormalBattleResponse{{battle}});
}

void TutorialRoom::Enclose(BattleServerConnection& field, const FieldActor& initMonster,
                           const std::vector<EnclosedArea>& territories) {
  // Built only to join the cells of all areas into single lists, with no callback and nothing
  // sent.
  const CombinedBtlRequest request = CombinedBattleRequest("", initMonster, territories, "", {}).req;
  CombinedBtlResponse battle{.Initiateuserid = request.Initiateuserid,
                             .Initiatemonsterid = request.Initiatemonsterid,
                             .Initiateuserinfluence = initMonster.info->Influence,
                             .Atkcells = request.Atkcells,
                             .Defcells = request.Defcells};
  for (CellId cell : request.Defcells) {
    const auto target = Global<FieldHooks>().MonsterOnCell(cell);
    // Empty cells and monsters of the initiator's own influence are passed over.
    if (!target || target->Influence == battle.Initiateuserinfluence) continue;
    Damage(*target, kEnclosureDamage, battle.Battledeathmonsterids);
    battle.Atkmonsters = {*initMonster.info};
    battle.Defmonsters = {*target};
    battle.Damagelist = {kEnclosureDamage};
    // Only the first opponent in cell order is hit. If there is none, the broadcast still goes
    // out, with its monster and damage lists empty.
    break;
  }
  Simulate(field, field.resp.onCombinedBattle, CombinedBattleResponse{{battle}});
}

}  // namespace fk
