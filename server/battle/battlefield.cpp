/*
 * Carries out what happens on one block: stocking it with wild monsters, placing, moving, healing
 * and recalling the players' monsters, and completing it. Requests are judged by a chain of checks
 * against the world's stores, and a refusal is a status in the reply. Monsters, cells and points
 * live in the world, while m_fallen holds the ids that Move refuses until Place clears them.
 * Players' cells change hands through Colour, which also awards the points; Stock sets the wild
 * monsters' cells directly.
 */
#include "server/battle/battlefield.h"

#include <algorithm>
#include <utility>

namespace fk::server {
namespace {

constexpr int kBlack = static_cast<int>(eInfluenceType::eBLACK);
constexpr int kMostMovePoints = 99;
constexpr uint32_t kDefeatAllMission = 1;
enum PowerUpTime { kByDay = 1, kByNight = 2 };

}  // namespace

void Battlefield::Stock(int visitorId) {
  const auto isWild = [](const Monster& monster) { return monster.ownerId == kComputerUser; };
  // One wild monster left is enough to keep new ones away, so a block fills up again only after
  // the last has gone.
  if (std::ranges::any_of(m_world.monsters.OnBlock(m_blockId), isWild)) return;

  // Away from the edge, where no route could enclose them.
  std::vector<CellId> free;
  for (CellId row = 1; row + 1 < kBlockRows; ++row) {
    for (CellId column = 1; column + 1 < kBlockColumns; ++column) {
      if (!MonsterAt(row * kBlockColumns + column)) free.push_back(row * kBlockColumns + column);
    }
  }

  const int completed = m_world.blocks.CompletedCount(visitorId);
  // The same block and the same number of completed blocks give the same dice, so the visitor
  // meets the same choice until that number changes.
  Dice dice(m_block.Seed() + completed);
  BlockCells cells = Cells();
  for (const WildMonster& wild : WildMonstersFor(completed, m_world.masters.species, dice)) {
    // Room can run out before the list does, in which case fewer monsters move in.
    if (free.empty()) break;
    const CellId home = free[dice.Between(0, static_cast<int>(free.size()) - 1)];
    // Takes away the chosen cell and its neighbours, so no two newcomers stand side by side.
    std::erase_if(free, [&](CellId cell) { return cell == home || AreNeighbours(cell, home); });
    Monster monster = m_world.monsters.Create(kComputerUser, wild.species, wild.level);
    monster.blockId = m_blockId;
    monster.cell = static_cast<int>(home);
    m_world.monsters.Save(monster);
    for (CellId cell : {home, home - 1, home + 1, home - kBlockColumns, home + kBlockColumns}) {
      // The monster's own cell turns black whoever held it, but the four beside it only if nobody
      // did. All four exist, because the homes lie away from the edge.
      if (cell == home || cells[cell].influence == 0) cells[cell] = {kBlack, kComputerUser};
    }
  }
  m_world.blocks.SaveCells(m_blockId, cells);
}

RoomInResponse Battlefield::State() {
  RoomInResponse state{.Monsters = MonsterInfos()};
  // Both arrays get one entry for each cell in the same order, so an index stands for the same
  // cell in either.
  for (const CellHolder& holder : Cells()) {
    state.Influenceidarray.push_back(holder.influence);
    state.Influenceuseridarray.push_back(holder.userId);
  }
  return state;
}

std::vector<MonsterInfo> Battlefield::MonsterInfos() {
  std::vector<MonsterInfo> infos;
  for (const Monster& monster : m_world.monsters.OnBlock(m_blockId)) infos.push_back(Describe(monster));
  return infos;
}

UserInfo Battlefield::User(uint32_t userId) {
  const int id = static_cast<int>(userId);
  return {userId, eInfluenceType{InfluenceOf(id)}, static_cast<uint32_t>(m_world.blocks.Points(m_blockId, id))};
}

MonsterPlacementResponse Battlefield::Place(const MonsterPlacementRequest& request) {
  using enum eMonsterPlacementStatus;
  const auto refuse = [&](auto status) {
    return MonsterPlacementResponse{.User = User(request.Userid), .Status = status};
  };
  auto monster = FindOwn(request.Monsterid, request.Userid);
  // Another player's monster is refused just like a missing one, because FindOwn returns neither.
  if (!monster || !monster->InBox() || MonsterAt(request.Cellid)) return refuse(ePLACEMENT_FAILURE);
  if (monster->hp < monster->BaseStats().hp) return refuse(ePLACEMENT_LACK_MONSTER_HP);
  const auto allies = std::ranges::count_if(m_world.monsters.OnBlock(m_blockId),
                                            [&](const Monster& other) { return AreAllies(other, *monster); });
  // Counted before the newcomer joins: with a limit of 5, a fifth ally may be placed and a sixth
  // is refused.
  if (allies >= m_world.masters.General("same_influence_field_monster")) return refuse(ePLACEMENT_UPPER_LIMIT);

  monster->blockId = m_blockId;
  monster->cell = static_cast<int>(request.Cellid);
  m_world.monsters.Save(*monster);
  // Without this, Move would go on refusing a monster that fell earlier and has since recovered.
  m_fallen.erase(request.Monsterid);
  // Comes before the reply is built, so that User already reports the new points.
  Colour({request.Cellid}, monster->ownerId, kPointsPerCell);
  return {.User = User(request.Userid), .Monster = Describe(*monster)};
}

MonsterComeHomeResponse Battlefield::ComeHome(const MonsterComeHomeRequest& request) {
  // Filled in for a refusal first: the monster then carries only its id, and its description is
  // added once the checks have passed.
  MonsterComeHomeResponse reply{.User = User(request.Userid), .Monster = {.Monsterid = request.Monsterid}};
  auto monster = FindOwn(request.Monsterid, request.Userid);
  if (!monster || monster->blockId != m_blockId) {
    reply.Status = eMonsterComeHomeStatus::eCOMEHOME_FAILURE;
    return reply;
  }
  reply.Monster = Describe(*monster);
  // Only the block is cleared. The old cell number stays, but MonsterAt no longer finds it, as it
  // searches only monsters on the block.
  monster->blockId.clear();
  m_world.monsters.Save(*monster);
  return reply;
}

// Only the target cell is judged: a jump over allies spans several cells and corners.
MonsterMoveResponse Battlefield::Move(const MonsterMoveRequest& request) {
  using enum eMonsterMoveStatus;
  MonsterMoveResponse reply{.Monsterid = request.Monsterid,
                            .Tocellid = request.Tocellid,
                            .Fromcellid = request.Fromcellid,
                            .Endcellid = request.Endcellid,
                            .Routes = request.Routes};
  auto monster = FindOwn(request.Monsterid, request.Userid);
  const auto blocker = MonsterAt(request.Tocellid);
  // Asked first, so that a fallen monster gets its own status and not the general failure.
  if (m_fallen.contains(request.Monsterid)) {
    reply.Status = eMOVE_MONSTER_HP_0;
  } else if (!monster || monster->blockId != m_blockId || (blocker && blocker->id == monster->id)) {
    // A move to the cell where the monster already stands fails here as well; otherwise it would
    // count as blocked by its own ally.
    reply.Status = eMOVE_FAILURE;
  } else if (blocker) {
    reply.Status = AreAllies(*monster, *blocker) ? eMOVE_EXIST_SAME_TEAM_MONSTER : eMOVE_EXIST_ENEMY;
  } else {
    monster->cell = static_cast<int>(request.Tocellid);
    m_world.monsters.Save(*monster);
    Colour({request.Tocellid}, monster->ownerId, kPointsPerCell);
  }
  // Read after the move so that it includes points just earned.
  reply.User = User(request.Userid);
  return reply;
}

ItemUseResponse Battlefield::UseItem(const ItemUseRequest& request) {
  using enum eItemUseStatus;
  const int playerId = static_cast<int>(request.Userid);
  const int itemId = static_cast<int>(request.Itemid);
  const int count = static_cast<int>(request.Num);
  const auto item = m_world.masters.items.find(itemId);
  auto monster = FindOwn(request.Monsterid, request.Userid);

  ItemUseResponse reply{.Userid = request.Userid, .Itemid = request.Itemid};
  // The order of these checks matters: Take comes last because it removes the items, so a refusal
  // costs the player nothing.
  if (item == m_world.masters.items.end() || item->second.type != Item::kRecovery) {
    reply.Status = eITEM_USE_NOT_ITEM;
  } else if (monster && monster->InBox()) {
    reply.Status = eITEM_USE_MONSTER_IN_BOX;
  } else if (!monster || monster->blockId != m_blockId) {
    reply.Status = eITEM_USE_NO_EXIST_MONSTER;
  } else if (monster->hp >= monster->BaseStats().hp) {
    reply.Status = eITEM_USE_NO_NEED_FOR_RECOVERY;
  } else if (!m_world.items.Take(playerId, itemId, count)) {
    reply.Status = eITEM_USE_NOT_ENOUGH_POSSESS;
  } else {
    // Several items heal at once: three with a value of 50 pass 150 to Heal.
    monster->Heal(item->second.value * count);
    m_world.monsters.Save(*monster);
    reply.Monster = Describe(*monster);
  }
  // Filled in for refusals too, and read after Take so that it shows what is left.
  reply.Leftoversnum = m_world.items.Count(playerId, itemId);
  return reply;
}

// Returns nothing unless the player has points here, no enemy remains and CompleteBlock agrees.
// Wild monsters are enemies too, by their black influence. CompleteBlock is asked last, so the
// block is not completed while another condition fails.
std::optional<BlockCompleteResponse> Battlefield::Complete(int playerId) {
  const auto isEnemy = [&](const Monster& monster) { return InfluenceOf(monster.ownerId) != InfluenceOf(playerId); };
  if (m_world.blocks.Points(m_blockId, playerId) == 0 ||
      std::ranges::any_of(m_world.monsters.OnBlock(m_blockId), isEnemy) || !m_world.CompleteBlock(m_block, playerId)) {
    return std::nullopt;
  }
  BlockCompleteResponse reply{.Missionid = kDefeatAllMission};
  for (const Reward& reward : m_world.BlockRewards(m_block)) {
    reply.Rewardinfo.push_back(
        {static_cast<uint32_t>(reward.type), static_cast<uint32_t>(reward.id), static_cast<uint32_t>(reward.count)});
  }
  return reply;
}

// An unknown user makes value() throw; in a record's transaction that ends with the connection
// closed by BattleServer.
int Battlefield::InfluenceOf(int userId) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws
  return userId == kComputerUser ? kBlack : m_world.players.Find(userId).value().influence;
}

std::optional<Monster> Battlefield::MonsterAt(CellId cell) {
  for (Monster& monster : m_world.monsters.OnBlock(m_blockId)) {
    if (monster.cell == static_cast<int>(cell)) return std::move(monster);
  }
  return std::nullopt;
}

std::optional<Monster> Battlefield::FindHere(uint32_t monsterId) {
  auto monster = m_world.monsters.Find(static_cast<int>(monsterId));
  return monster && monster->blockId == m_blockId ? monster : std::nullopt;
}

// Checks the owner but not the place: the monster may be in the box or on another block, so
// callers test that themselves.
std::optional<Monster> Battlefield::FindOwn(uint32_t monsterId, uint32_t userId) {
  auto monster = m_world.monsters.Find(static_cast<int>(monsterId));
  return monster && monster->ownerId == static_cast<int>(userId) ? monster : std::nullopt;
}

MonsterInfo Battlefield::Describe(const Monster& monster, bool usedSkill) {
  const Species& species = *monster.species;
  const Stats base = monster.BaseStats();
  // The bonus holds only during the species' own half of the day; by day, one that grows stronger
  // at night keeps its base values.
  const bool isItsTime = species.powerUpTime == (m_world.clock.IsDaytime() ? kByDay : kByNight);
  const int percent = isItsTime ? m_world.masters.General("time_type_power_up_rate") : 100;

  MonsterInfo info;
  info.Userid = monster.ownerId;
  info.Monsterid = monster.id;
  info.Mstmonstersid = species.id;
  info.Influence = eInfluenceType{InfluenceOf(monster.ownerId)};
  info.Cellid = monster.cell;
  info.Level = monster.Level();
  info.Hp = monster.hp;
  info.Maxhp = base.hp;
  info.Orgatk = base.attack;
  // The Org fields keep the base values beside the raised ones: an attack of 80 at 120 percent is
  // sent as 80 and 96.
  info.Atk = base.attack * percent / 100;
  info.Orgdef = base.defense;
  info.Def = base.defense * percent / 100;
  info.Orgap = base.ap;
  // Capped after the bonus: 90 at 120 percent would be 108 and becomes 99.
  info.Ap = std::min(base.ap * percent / 100, kMostMovePoints);
  info.Exp = monster.exp;
  info.Luck = monster.luck;
  info.Skillid = species.skill;
  info.Usedskill = usedSkill;
  info.Poweruptimetype = species.powerUpTime;
  return info;
}

// Points come only from cells that change sides.
void Battlefield::Colour(const std::vector<CellId>& taken, int userId, int pointsEach) {
  const CellHolder holder{InfluenceOf(userId), userId};
  BlockCells cells = Cells();
  for (CellId cell : taken) {
    // The holder is replaced even when the side stays the same, so a cell can pass between allies
    // without points. Of three cells worth 3 each, one already on the user's side, two pay and
    // give 6. A cell listed twice pays once.
    if (std::exchange(cells[cell], holder).influence != holder.influence) AddPoints(userId, pointsEach);
  }
  m_world.blocks.SaveCells(m_blockId, cells);
}

void Battlefield::AddPoints(int userId, int points) {
  // The computer holds cells but collects no points.
  if (userId != kComputerUser) m_world.blocks.AddPoints(m_blockId, userId, points);
}

}  // namespace fk::server
