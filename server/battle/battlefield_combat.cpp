/*
 * Settles the two kinds of battle on a block: a duel between two monsters, and a group's attack on
 * the cells it has enclosed. Both turn monsters into Fighters, let the battle rules work out the
 * damage, and carry the result back to the Monster values they hold. Points and experience are
 * given out next, so that the reply shows them. A monster's changes last only once Settle or Save
 * has stored it, which is why each path ends there.
 */
#include <algorithm>

#include "server/battle/battlefield.h"

namespace fk::server {

NormalBtlResponse Battlefield::Attack(const NormalBtlRequest& request) {
  NormalBtlResponse reply{.Initiateuserid = request.Userid};
  auto attacker = FindOwn(request.Atkmonsterid, request.Userid);
  auto defender = FindHere(request.Defmonsterid);
  if (!attacker || attacker->blockId != m_blockId) {
    reply.Status = eNormalBtlStatus::eBTL_NO_EXIST_ATTACKER;
    return reply;
  }
  if (!defender || AreAllies(*attacker, *defender)) {
    reply.Status = eNormalBtlStatus::eBTL_NO_EXIST_DEFENDER;
    return reply;
  }

  // Allies next to the defender may step in. The duel's guards are pushed in the same order,
  // because duel.helper is an index that is used on both lists.
  auto guards = m_world.monsters.OnBlock(m_blockId);
  std::erase_if(guards, [&](const Monster& other) {
    return !AreNeighbours(other.cell, defender->cell) || !AreAllies(other, *defender);
  });
  Duel duel{ToFighter(*attacker), ToFighter(*defender),
            static_cast<int>(Followers(*attacker, request.Chainmonsterids).size())};
  for (const Monster& guard : guards) duel.guards.push_back(ToFighter(guard));
  duel = Fight(std::move(duel), m_world.dice);

  // NOLINTBEGIN(bugprone-unchecked-optional-access): only a helper takes the blow
  Monster& target = duel.helperTookTheBlow ? guards[*duel.helper] : *defender;
  attacker->hp = duel.attacker.hp;
  target.hp = (duel.helperTookTheBlow ? duel.guards[*duel.helper] : duel.defender).hp;
  // NOLINTEND(bugprone-unchecked-optional-access)
  for (auto [winner, loser] : {std::pair(&*attacker, &target), std::pair(&target, &*attacker)}) {
    // If both are at zero, each owner still gets the points for the other's monster, but GiveExp
    // turns the fallen winners away.
    if (loser->hp > 0) continue;
    AddPoints(winner->ownerId, PointsForKill(*loser->species, loser->Level()));
    GiveExp(*winner, *loser);
  }

  // Described after GiveExp, so that a new level shows, and before Settle, which takes the fallen
  // off the block.
  reply.Atkmonster = Describe(*attacker, duel.attacker.usedSkill);
  reply.Defmonster = Describe(*defender, duel.defender.usedSkill);
  if (duel.helper) reply.Otherskillmonster = {Describe(guards[*duel.helper], true)};
  reply.Damagefromattacker = duel.attackerHits;
  reply.Damagefromdefender = duel.defenderHits;
  reply.Users = {User(attacker->ownerId), User(target.ownerId)};
  Settle(*attacker, reply.Battledeathmonsterids);
  Settle(target, reply.Battledeathmonsterids);
  return reply;
}

// The defenders are whoever stands inside now, which the client's list may be a step behind.
CombinedBtlResponse Battlefield::Enclose(const CombinedBtlRequest& request) {
  CombinedBtlResponse reply{.Initiateuserid = request.Initiateuserid,
                            .Initiatemonsterid = request.Initiatemonsterid,
                            .User = User(request.Initiateuserid)};
  // Filled in before the check, so that a refusal carries the user too. The user is read again at
  // the end, once points and cells have changed.
  reply.Initiateuserinfluence = reply.User.Influence;
  const auto initiator = FindOwn(request.Initiatemonsterid, request.Initiateuserid);
  if (!initiator || initiator->blockId != m_blockId || !Encloses(request.Atkcells, request.Defcells)) {
    reply.Status = eCombinedBtlStatus::eCOMBINED_BTL_NO_EXIST_ATTACKER;
    return reply;
  }

  auto attackers = Followers(*initiator, request.Atkmonsterids);
  attackers.push_back(*initiator);
  // Taken once, before the first defender is hit: a level gained from one kill adds nothing to the
  // damage on the next defender.
  std::vector<Fighter> fighters;
  for (const Monster& attacker : attackers) fighters.push_back(ToFighter(attacker));

  for (Monster& defender : m_world.monsters.OnBlock(m_blockId)) {
    if (std::ranges::count(request.Defcells, defender.cell) == 0 || AreAllies(defender, *initiator)) continue;
    const int damage = EnclosureDamage(fighters, ToFighter(defender));
    // The reply lists the full damage even where it exceeds what was left: 45 on a monster with 30
    // hit points leaves 0 and is reported as 45.
    defender.hp = std::max(0, defender.hp - damage);
    if (defender.hp == 0) {
      AddPoints(initiator->ownerId, PointsForKill(*defender.species, defender.Level()));
      // The points go once to the initiator's owner, but each attacker gets the whole experience,
      // not a share.
      for (Monster& attacker : attackers) GiveExp(attacker, defender);
    }
    reply.Damagelist.push_back(damage);
    reply.Defmonsters.push_back(Describe(defender));
    Settle(defender, reply.Battledeathmonsterids);
  }
  // The cells change colour only if no defender is left: two fallen out of three is not enough,
  // while an enclosure with nobody in it passes as 0 == 0.
  if (reply.Battledeathmonsterids.size() == reply.Defmonsters.size()) {
    Colour(request.Defcells, initiator->ownerId, kPointsPerEnclosedCell);
  }

  for (Monster& attacker : attackers) {
    m_world.monsters.Save(attacker);
    reply.Atkmonsters.push_back(Describe(attacker));
  }
  reply.Atkcells = request.Atkcells;
  reply.Defcells = request.Defcells;
  reply.User = User(request.Initiateuserid);
  return reply;
}

std::vector<Monster> Battlefield::Followers(const Monster& leader, const std::vector<uint32_t>& ids) {
  auto monsters = m_world.monsters.OnBlock(m_blockId);
  // Filters the block's monsters rather than looking up the ids, so ids 7, 7 and 9, with 9 on
  // another block, give at most monster 7.
  std::erase_if(monsters, [&](const Monster& monster) {
    return monster.id == leader.id || std::ranges::count(ids, monster.id) == 0 || !AreAllies(monster, leader);
  });
  return monsters;
}

Fighter Battlefield::ToFighter(const Monster& monster) {
  const MonsterInfo info = Describe(monster);
  Fighter fighter{.element = monster.species->element,
                  .hp = monster.hp,
                  .attack = static_cast<int>(info.Atk),
                  .defense = static_cast<int>(info.Def),
                  .skill = &m_world.masters.skills.at(monster.species->skill),
                  .isWild = monster.ownerId == kComputerUser};
  // An element of 0 means that the skill does not rally. Otherwise each ally on the block with
  // that element adds one, the monster itself included.
  if (const int element = RallyElement(*fighter.skill)) {
    for (const Monster& other : m_world.monsters.OnBlock(m_blockId)) {
      fighter.rallyAllies += other.species->element == element && AreAllies(other, monster);
    }
  }
  return fighter;
}

// A new level fills the hit points, as the field shows it.
void Battlefield::GiveExp(Monster& winner, const Monster& fallen) {
  if (winner.hp == 0 || winner.ownerId == kComputerUser) return;
  const int level = winner.Level();
  winner.GainExp(ExpForKill(*fallen.species, fallen.Level()));
  if (winner.Level() > level) winner.hp = winner.BaseStats().hp;
}

void Battlefield::Settle(Monster& monster, std::vector<uint32_t>& fallenIds) {
  // A fallen wild monster is deleted. A player's is kept and saved with no block and zero hit
  // points, so its owner still has it.
  if (monster.hp == 0) {
    fallenIds.push_back(monster.id);
    m_fallen.insert(monster.id);
    if (monster.ownerId == kComputerUser) return m_world.monsters.Remove(monster.id);
    monster.blockId.clear();
  }
  m_world.monsters.Save(monster);
}

}  // namespace fk::server
