#pragma once

#include <set>

#include "battle/protocol/messages.h"
#include "server/battle/battle_rules.h"
#include "server/state/world.h"

namespace fk::server {

// The one user who owns every wild monster. No player's id comes near it.
constexpr uint32_t kComputerUser = 2'000'000'000;

// What the field requests do to one block of the world. The caller has made sure that the user in a request is who is
// asking, holds the world's transaction, and fills in the replies' common part.
class Battlefield {
 public:
  Battlefield(World& world, const GridBlock& block) : m_world(world), m_block(block), m_blockId(block.Id()) {}

  // Lets wild monsters move in, unless some are still here.
  void Stock(int visitorId);

  // The cells and the monsters.
  RoomInResponse State();
  std::vector<MonsterInfo> MonsterInfos();
  UserInfo User(uint32_t userId);
  CellHolder Holder(CellId cell) { return Cells()[cell]; }
  std::optional<Monster> MonsterAt(CellId cell);

  MonsterPlacementResponse Place(const MonsterPlacementRequest& request);
  MonsterComeHomeResponse ComeHome(const MonsterComeHomeRequest& request);
  MonsterMoveResponse Move(const MonsterMoveRequest& request);
  NormalBtlResponse Attack(const NormalBtlRequest& request);
  CombinedBtlResponse Enclose(const CombinedBtlRequest& request);
  ItemUseResponse UseItem(const ItemUseRequest& request);
  // Nothing unless the player has played here, no enemy is left, and this is the first time.
  std::optional<BlockCompleteResponse> Complete(int playerId);

 private:
  BlockCells Cells() { return m_world.blocks.Cells(m_blockId).value_or(BlockCells{}); }
  int InfluenceOf(int userId);
  bool AreAllies(const Monster& a, const Monster& b) { return InfluenceOf(a.ownerId) == InfluenceOf(b.ownerId); }
  std::optional<Monster> FindHere(uint32_t monsterId);
  std::optional<Monster> FindOwn(uint32_t monsterId, uint32_t userId);
  // Those of the ids that are allies of the leader on this block, each once and without the leader.
  std::vector<Monster> Followers(const Monster& leader, const std::vector<uint32_t>& ids);
  MonsterInfo Describe(const Monster& monster, bool usedSkill = false);
  Fighter ToFighter(const Monster& monster);

  void Colour(const std::vector<CellId>& cells, int userId, int pointsEach);
  void AddPoints(int userId, int points);
  void GiveExp(Monster& winner, const Monster& fallen);
  // Saves a monster that has fought, or takes it off the block if it fell.
  void Settle(Monster& monster, std::vector<uint32_t>& fallenIds);

  World& m_world;
  GridBlock m_block;
  std::string m_blockId;
  std::set<uint32_t> m_fallen;
};

}  // namespace fk::server
