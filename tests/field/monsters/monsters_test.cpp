/*
 * Feeds battle, move and combined-battle broadcasts straight into the field's monster views and
 * checks what the player then sees: HP bars, numbers, effects, positions, states and locks. The
 * fixture clears the board and puts two neighbouring monsters on it, and its helpers build a
 * broadcast from a view's present record, so that a test states just what changed. What a handler
 * must do at once is checked right after the call, with no frame run between; what takes animation
 * is awaited first. Effects are read back from the active nodes of the scene, so a test that
 * repeats a case removes its monsters and lets time pass before it counts again.
 */
#include "battle/client/battle_server_mgr.h"
#include "field/board/route.h"
#include "field/board/territory_mgr.h"
#include "field/monsters/states/monster_versus_state.h"
#include "field/monsters/states/monster_walking_state.h"
#include "field/presentation/effects/number_effect.h"
#include "model/monster/monster_model.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

using enum eInfluenceType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The broadcasts are the test's own, so that it decides what arrives in the middle of what.
class MonstersTest : public FieldTest {
 protected:
  // The two stand side by side, on cells 30 and 31 (a cell's id is its column plus 7 times its
  // row). Neither is the player's: Put gives blue and green monsters to the stranger.
  void SetUp() override {
    EnterEmpty();
    a = Put({2, 4}, eBLUE);
    d = Put({3, 4}, eGREEN);
  }

  // Works on a copy, so the view keeps its old values until a broadcast brings the new ones. Level
  // 1 is what Put gives, so the default means no change of level.
  static MonsterInfo With(const FieldMonsterView* view, uint32_t hp, uint32_t level = 1) {
    MonsterInfo record = *view->info;
    record.Hp = hp;
    record.Level = level;
    return record;
  }
  // The records hold the state after the battle, while the lists hold the single blows. The two
  // are passed separately and nothing here makes them agree, which some tests use.
  static void Fight(MonsterInfo attacker, MonsterInfo defender, std::vector<uint32_t> hits,
                    std::vector<uint32_t> answers) {
    Monsters().OnNormalBattleBcast({{{.Atkmonster = attacker,
                                      .Defmonster = defender,
                                      .Damagefromattacker = std::move(hits),
                                      .Damagefromdefender = std::move(answers)}}});
  }
  // Sends no turns, so the target should lie in a straight line from the cell in the view's
  // record. The walk ends there, as the step's target and the route's end are the same cell.
  static void Move(const FieldMonsterView* view, CellId to) {
    const MonsterInfo& info = *view->info;
    Monsters().OnMonsterMoveBcast({{{.User = {info.Userid, info.Influence},
                                     .Monsterid = info.Monsterid,
                                     .Tocellid = to,
                                     .Fromcellid = info.Cellid,
                                     .Endcellid = to}}});
  }
  // Round the defender's cell.
  void Surround(std::vector<MonsterInfo> attackers, std::vector<MonsterInfo> defenders, std::vector<uint32_t> damages) {
    // The initiator is a, even in a test that passes no attackers. The ring starts at (2, 3) and
    // goes round (3, 4), ending on cell 30, where a stands.
    Monsters().OnCombinedBattleBcast({{{.Initiateuserid = kStranger,
                                        .Initiatemonsterid = a->info->Monsterid,
                                        .Initiateuserinfluence = eBLUE,
                                        .Damagelist = std::move(damages),
                                        .Atkmonsters = std::move(attackers),
                                        .Defmonsters = std::move(defenders),
                                        .Atkcells = {23, 24, 25, 32, 39, 38, 37, 30},
                                        .Defcells = {31}}}});
  }

  // The damage or heal amounts that are on the screen.
  static std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (const Node* node : drive::ActiveNodes()) {
      if (!node->Get<NumberEffect>()) continue;
      // Keyed by x, the digits come out from left to right whatever order the sprites are in: 1,
      // 2, 0 gives 1, then 12, then 120. The digit is the last character of the sprite's name.
      std::map<float, char> digits;
      for (const Sprite* sprite : node->GetAllInChildren<Sprite>()) {
        if (sprite->IsActiveAndEnabled()) digits[sprite->GetNode()->Position().x] = sprite->SpriteName().back();
      }
      int& number = numbers.emplace_back();
      for (const auto& [x, digit] : digits) number = number * 10 + digit - '0';
    }
    // The order is that of the nodes and not of the blows, so several numbers are compared without
    // regard to order.
    return numbers;
  }
  static size_t LevelUps() {
    return std::ranges::count_if(drive::ActiveNodes(), [](const Node* node) {
      return node->Parent() && node->Parent()->Name() == "LevelUpRigEffectPanel";
    });
  }
  // How many effects are being shown in that effect panel.
  static size_t Shown(std::string_view panel) {
    return std::ranges::count_if(drive::ActiveNodes(), [panel](const Node* node) {
      return node->Parent() && node->Parent()->Name() == panel && node->Get<Effect>();
    });
  }
  // Waits for the state alone. An idle monster can still be under its action lock, as the attacker
  // is after a battle.
  void AwaitIdle(const FieldMonsterView* view) {
    RunUntil([view] { return view->idleState->isActive(); });
  }

  // These stay pointers to the same views when the panel takes a view back and hands it out for
  // another monster.
  FieldMonsterView* a = nullptr;
  FieldMonsterView* d = nullptr;
};

TEST_F(MonstersTest, ABattleIsPlayedHitByHitAndLocksTheAttacker) {
  MonsterInfo attacker = With(a, 93);
  attacker.Usedskill = true;
  Fight(attacker, With(d, 50), {30, 20}, {7});
  // The broadcast already says 50, but the bar follows the blows: 100 - 30 = 70, then 70 - 20 =
  // 50.
  EXPECT_EQ(d->ui->hp(), 100);
  RunUntil([&] { return d->ui->hp() == 70; });
  RunUntil([&] { return d->ui->hp() == 50; });
  // The answer comes after both hits, so the attacker's bar is still full here and drops to 100 -
  // 7 = 93 later.
  EXPECT_EQ(a->ui->hp(), 100);
  AwaitIdle(a);
  EXPECT_THAT(Numbers(), UnorderedElementsAre(30, 20, 7));
  EXPECT_EQ(a->ui->hp(), 93);
  EXPECT_TRUE(a->IsActionLocked());
  EXPECT_TRUE(d->idleState->isActive());
  EXPECT_FALSE(d->IsActionLocked());
  RunUntil([&] { return !a->IsActionLocked(); });
}

TEST_F(MonstersTest, AMoveCutsABattleShortAndIsStillWalked) {
  Fight(With(a, 93), With(d, 50), {30, 20}, {7});
  const Vec2 start = a->Position();
  Move(a, 23);
  // No frame has run since the move arrived: the rest of the battle is settled within that call,
  // and its numbers appear together.
  EXPECT_THAT(Numbers(), UnorderedElementsAre(30, 20, 7));
  EXPECT_TRUE(a->walkingState->isActive());
  EXPECT_TRUE(d->idleState->isActive());
  // The walk has begun but must start from where the monster stands, not jump to its goal.
  EXPECT_EQ(a->Position(), start);
  AwaitIdle(a);
  EXPECT_EQ(a->Position(), Cells().GetScreenPos(CellId(23)));
  // Gives a leftover blow of the cut battle time to land, which would take the bar below 50.
  m_play.RunSeconds(1);
  EXPECT_EQ(d->ui->hp(), 50);
}

// A move over a line of allies stays short: each step is quicker the more steps lie ahead.
TEST_F(MonstersTest, TheMoreStepsAMoveHasTheQuickerItsStepsAre) {
  // The times fit 0.2 seconds divided by the steps that were left when the step before began (for
  // the first step, by all of them), but no less than 0.03. In the move of eight, the fourth step
  // gets 0.2 / 6 and the last 0.2 / 2, while 0.2 / 8 and 0.2 / 7 are raised to 0.03.
  const std::vector<double> cases[] = {{0.2}, {0.1, 0.1}, {0.03, 0.03, 0.03, 0.2 / 6, 0.04, 0.05, 0.2 / 3, 0.1}};
  for (const std::vector<double>& durations : cases) {
    FieldMonsterView* walker = Put({6, 0}, eBLUE);
    // Straight down column 6, so that no turn is needed; eight steps end on row 8.
    Move(walker, CellId(6 + kBlockColumns * durations.size()));
    for (size_t step = 1; step <= durations.size(); ++step) {
      const double start = Time::Now();
      const Vec2 goal = Cells().GetScreenPos(Vec2(6, step));
      RunUntil([&] { return glm::distance(walker->Position(), goal) < 0.01f; });
      // Arrival is noticed only when a frame has run, hence the tolerance of one virtual frame.
      EXPECT_NEAR(Time::Now() - start, durations[step - 1], Clock::kVirtualFrameSeconds + 1e-4)
          << step << " of " << durations.size();
    }
    // The end of a route locks any monster, not only the player's own.
    AwaitIdle(walker);
    EXPECT_TRUE(walker->IsActionLocked());
    Monsters().Despawn(walker);
  }
}

// Every screen shows the allies passed over, but only the walker's owner counts the chain.
TEST_F(MonstersTest, OnlyTheOwnerCountsTheChainOfAWalk) {
  for (const eInfluenceType influence : {eRED, eBLUE}) {
    FieldMonsterView* walker = Put({0, 6}, influence);
    FieldMonsterView* ally = Put({1, 6}, influence);
    Move(walker, 44);
    // Cell 43, the ally's, lies between 42 and 44. The effects are looked at in the frame in which
    // the walker stands exactly on it.
    RunUntil([&] { return walker->Position() == ally->Position(); });

    SCOPED_TRACE(influence == eRED ? "the player's" : "another's");
    const size_t chains = influence == eRED ? 1 : 0;
    EXPECT_EQ(Shown("ChainEffectPanel"), chains);
    EXPECT_EQ(walker->route->chainCnt(), chains);
    EXPECT_EQ(Shown("ChainAura1EffectPanel"), 1);
    EXPECT_GT(ally->rigModel->GetNode()->Scale().x, 1);
    AwaitIdle(walker);
    for (FieldMonsterView* view : {walker, ally}) Monsters().Despawn(view);
    // Lets the effects of this round go, as the next one counts in the same panels.
    m_play.RunSeconds(2);
  }
}

// Skill 17 knocks out with one blow, 14 cuts damage, for itself or for the defender beside it, and 16 takes the blow.
TEST_F(MonstersTest, ASkillThatActsChangesHowTheBlowLooks) {
  constexpr char kSkull[] = "SkillInstantDeathEffectPanel", kBarrier[] = "SkillDamageCutEffectPanel",
                 kFireHit[] = "Hit1ShurikenEffectPanel";
  const struct {
    uint32_t attackerSkill, defenderSkill, helperSkill;
    bool isUsed;
    bool isNumberShown;
    const char* shown;
    const char* notShown;
  } cases[] = {
      {17, 1, 0, true, false, kSkull, kBarrier},  {17, 1, 0, false, true, kFireHit, kSkull},
      {1, 14, 0, true, true, kBarrier, kFireHit}, {1, 14, 0, false, true, kFireHit, kBarrier},
      {1, 1, 14, true, true, kBarrier, kFireHit}, {1, 1, 16, true, true, kFireHit, kBarrier},
  };
  for (const auto& [attackerSkill, defenderSkill, helperSkill, isUsed, isNumberShown, shown, notShown] : cases) {
    SCOPED_TRACE(testing::Message() << attackerSkill << " against " << defenderSkill << " and " << helperSkill);
    FieldMonsterView* attacker = Put({0, 7}, eBLUE, 20, attackerSkill);
    FieldMonsterView* defender = Put({1, 7}, eGREEN, 20, defenderSkill);
    FieldMonsterView* helper = helperSkill ? Put({1, 8}, eGREEN, 20, helperSkill) : nullptr;
    MonsterInfo atkRecord = With(attacker, 100), defRecord = With(defender, 90);
    // Skill 1 is never flagged as used. In the rows with a helper neither fighter is flagged, and
    // the helper's skill is known to have acted from its place in Otherskillmonster.
    atkRecord.Usedskill = isUsed && attackerSkill != 1;
    defRecord.Usedskill = isUsed && defenderSkill != 1;
    NormalBtlResponse battle{.Atkmonster = atkRecord, .Defmonster = defRecord, .Damagefromattacker = {10}};
    if (helper) battle.Otherskillmonster = {With(helper, 90)};
    Monsters().OnNormalBattleBcast({battle});

    const bool isSubstituted = helperSkill == 16;
    FieldMonsterView* target = isSubstituted ? helper : defender;
    RunUntil([&] { return target->ui->hp() == 90; });
    EXPECT_EQ(Shown(shown), 1);
    EXPECT_EQ(Shown(notShown), 0);
    EXPECT_EQ(Numbers(), isNumberShown ? std::vector{10} : std::vector<int>());
    AwaitIdle(attacker);
    // The battle's record of the defender says 90, but the helper took the blow, so the defender
    // keeps its 100.
    if (isSubstituted) EXPECT_EQ(defender->info->Hp, 100);
    // In the rows without a helper this hands Despawn a null pointer, so it has to go on accepting
    // one.
    for (FieldMonsterView* view : {attacker, defender, helper}) Monsters().Despawn(view);
    m_play.RunSeconds(2.5);
  }
}

TEST_F(MonstersTest, ACancelledBattleShowsTheDefendersLevelUpOnce) {
  Fight(With(a, 0), With(d, 100, 2), {10}, {100});
  // The defender's move ends the battle just as the attacker's does. The level-up from 1 to 2 and
  // the attacker's death must both show without a frame being run.
  Move(d, 32);
  EXPECT_EQ(LevelUps(), 1);
  EXPECT_TRUE(a->IsDead_State());
}

TEST_F(MonstersTest, ValuesThatFellAreNoGain) {
  Fight(With(a, 100, 0), With(d, 0), {}, {});
  EXPECT_EQ(LevelUps(), 0);
  EXPECT_TRUE(d->IsDead_State());  // not taken back into the battle, which was over at once
  EXPECT_TRUE(a->idleState->isActive());
  // The item's record says 60 where the monster had 100. The amount shown is 0, neither -40 nor a
  // huge number from unsigned subtraction.
  Monsters().OnUseItem({{{.Monster = With(a, 60)}}});
  EXPECT_THAT(Numbers(), ElementsAre(0));
}

// A level-up fills the HP bar.
TEST_F(MonstersTest, ACombinedBattleShowsALevelUpOnlyForALevelGained) {
  // Monsters start at level 1, so 0 is a fall and must not count as a gain, while 3 is one.
  for (const uint32_t level : {0u, 3u}) {
    FieldMonsterView* defender = Put({5, 5}, eGREEN);
    Surround({With(a, 100)}, {With(defender, 50, level)}, {50});
    RunUntil([] { return !Numbers().empty(); });
    // Both records say 50 HP. With the level gained the bar shows the maximum of 100 instead.
    EXPECT_EQ(defender->ui->hp(), level > 1 ? 100 : 50) << level;
    AwaitIdle(a);
    Monsters().Despawn(defender);
  }
}

TEST_F(MonstersTest, NobodyWaitsForAMonsterThatIsMissingOrUnseen) {
  MonsterInfo unseen = With(a, 100);
  // Put numbers its monsters from 900001, so no view has this id. The result must then reach the
  // defender at once, with no attack to wait for.
  unseen.Monsterid = 1;
  m_play.AllowError("通常戦闘レスポンスは防御側が見つからない");
  Fight(unseen, With(d, 80), {20}, {1});
  EXPECT_EQ(d->ui->hp(), 80);
  EXPECT_TRUE(d->idleState->isActive());

  // Now the id has a view, but one without a kind or a skill, and the battle starts without
  // waiting for it to be ready.
  unseen.Mstmonstersid = unseen.Skillid = 0;
  unseen.Usedskill = true;
  Monsters().Spawn(unseen);
  Fight(unseen, With(d, 60), {20}, {1});
  AwaitIdle(d);
  EXPECT_EQ(d->ui->hp(), 60);

  // A model that is hidden cannot play its attack either.
  a->rigModel->GetNode()->SetActive(false);
  Fight(With(a, 99), With(d, 50), {10}, {1});
  RunUntil([&] { return d->ui->hp() == 50; });
  AwaitIdle(a);
  a->rigModel->GetNode()->SetActive(true);

  Fight(With(a, 99), With(d, 40), {20}, {1});
  // The attacker leaves in mid-battle, and the defender gets its result of 40 at once.
  Monsters().Despawn(a);
  EXPECT_TRUE(d->idleState->isActive());
  EXPECT_EQ(d->ui->hp(), 40);
}

TEST_F(MonstersTest, AReturnedViewCarriesNothingOverToItsNextMonster) {
  // Each leaves the view in the middle of something: dying, going home, falling as the attacker,
  // or walking.
  const std::function<void()> pasts[] = {
      [&] { d->GetKilled(nullptr); },
      [&] { Monsters().OnMonsterComeHomeBcast(d); },
      [&] { Fight(With(d, 0), With(a, 90), {10}, {100}); },
      [&] { Move(d, 32); },
  };
  // The views of the room's own monsters are in the pool too.
  for (CellId cell = 0; cell < 3; ++cell) Put(Vec2(cell, 0), eBLACK);
  for (const auto& past : pasts) {
    // Copied before the past changes the record, so the next monster starts with full HP on the
    // old cell.
    const MonsterInfo next = *d->info;
    past();
    m_play.RunSeconds(0.1);
    Monsters().Despawn(d);
    // Holds only while no other free view is handed out first, which is why the pool was drawn on
    // above.
    ASSERT_EQ(Monsters().Spawn(next), d);
    // Long enough for anything still running from the past to spoil the new monster's place, bar,
    // colour or size.
    m_play.RunSeconds(3);
    ASSERT_TRUE(d->IsInteractable() && d->idleState->isActive());
    EXPECT_EQ(d->Position(), Cells().GetScreenPos(next.Cellid));
    EXPECT_EQ(d->ui->hp(), 100);
    EXPECT_EQ(d->rigModel->GetMatBlock().tint, Color::White());
    EXPECT_EQ(d->rigModel->GetNode()->Scale(), Vec2(1));
  }

  int loads = 0;
  // The view goes back in the same statement, before its model can have loaded, so the callback
  // must not run even later.
  Monsters().Despawn(Monsters().Spawn({.Monsterid = 1, .Mstmonstersid = 1200011}, Unowned([&](auto*) { ++loads; })));
  m_play.RunSeconds(1);
  EXPECT_EQ(loads, 0);
}

TEST_F(MonstersTest, ACombinedBattleFindsItsMonstersByIdAndTakesTheCells) {
  // Shares cell 31 with d. Only the id tells the two apart, and d must come out unharmed.
  FieldMonsterView* second = Put({3, 4}, eGREEN);
  Surround({With(a, 100)}, {With(second, 0)}, {120, 80});
  EXPECT_TRUE(TerritoryMgr::instance()->IsCellInsideTerritory({3, 4}));
  AwaitIdle(a);
  EXPECT_THAT(Numbers(), UnorderedElementsAre(120, 80));
  EXPECT_TRUE(second->IsDead_State());
  EXPECT_TRUE(d->IsInteractable());
  EXPECT_EQ(Cells().GetCell(CellId(31))->influenceId(), eBLUE);
  EXPECT_FALSE(TerritoryMgr::instance()->IsCellInsideTerritory({3, 4}));

  // With no attacker there is nothing to play, so the battle must be over and forgotten when the
  // call returns.
  Surround({}, {With(d, 0)}, {100});
  EXPECT_THAT(Monsters().groupBattles, IsEmpty());
  EXPECT_TRUE(d->IsDead_State());
}

// An enemy that this client does not show still counts: it survived, so the battle is lost and its cell stays.
TEST_F(MonstersTest, ACombinedBattleThatLeavesAnEnemyTakesNoCell) {
  const eInfluenceType before = Cells().GetCell(CellId(31))->influenceId();
  MonsterInfo unseen = With(d, 50);
  unseen.Monsterid = 1;
  Surround({With(a, 100)}, {With(d, 0), unseen}, {120, 80});
  AwaitIdle(a);
  // Both numbers appear, though just one of the two defenders has a view.
  EXPECT_THAT(Numbers(), UnorderedElementsAre(120, 80));
  EXPECT_TRUE(d->IsDead_State());
  EXPECT_EQ(Cells().GetCell(CellId(31))->influenceId(), before);
  EXPECT_THAT(Monsters().groupBattles, IsEmpty());
}

TEST_F(MonstersTest, AnAttackThatFollowsACancelledOneLands) {
  Surround({With(a, 100)}, {With(d, 70)}, {30});
  // Cancels the combined battle before a frame has run. Its result, 100 - 30 = 70, is where this
  // blow starts from, and 70 - 20 = 50 must still be reached.
  Fight(With(a, 99), With(d, 50), {20}, {1});
  AwaitIdle(a);
  EXPECT_EQ(d->ui->hp(), 50);
}

TEST_F(MonstersTest, AMonsterHealedInTheBoxWhileItsViewWalksHomeStaysHealed) {
  const MonsterModelInfoPtr owned = MonsterModel::GetModel()->MonsterDic().Values().at(0);
  MonsterInfo record = *a->info;
  record.Userid = SelfId();
  record.Monsterid = static_cast<uint32_t>(owned->Id);
  record.Hp = owned->MaxHp / 2;
  record.Maxhp = owned->MaxHp;
  FieldMonsterView* own = Monsters().Spawn(record);
  RunUntil([&] { return own->IsInteractable(); });
  MonsterModel::GetModel()->ComeHomeMonster(record);
  ASSERT_TRUE(owned->BoxFlag && owned->IsRecovering());

  // The monster is now fully healed in the box, while the view's record still has half its HP.
  // Taking the view back must not write that old value over the new one.
  owned->HpRecoveryTime = 0;
  Monsters().Despawn(own);
  EXPECT_EQ(owned->CurrentHp(), owned->MaxHp);

  // A monster that falls is put in the box by its view.
  FieldMonsterView* fallen = Monsters().Spawn(record);
  RunUntil([&] { return fallen->IsInteractable(); });
  // Coming home had set the flag, so it is cleared to show that the fall sets it again.
  owned->BoxFlag = false;
  fallen->info->Hp = 0;
  Monsters().Despawn(fallen);
  EXPECT_TRUE(owned->BoxFlag);
  EXPECT_EQ(owned->CurrentHp(), 0);
}

TEST_F(MonstersTest, ALockedMonsterThatIsCalledHomeStays) {
  FieldMonsterView* own = Put({5, 7}, eRED);
  own->BeginActionLock();
  Monsters().OnComeHome(own);
  EXPECT_TRUE(own->IsInteractable());
}

// A lock waits while cells are left to walk; the gauge, and whoever listens, hear of each change once.
TEST_F(MonstersTest, ALockRunsDownOnlyOnceTheRouteIsEmpty) {
  FieldMonsterView* own = Put({0, 0}, eRED);
  const Panel& gauge = *own->ui->GetNode()->Find("Lock")->Get<Panel>();
  Lifetime listening;
  std::vector<bool> heard;
  MonsterModel::GetModel()->OnActionTimerEnabled += Bind(&listening, [&](bool isLocked) { heard.push_back(isLocked); });
  // The finger stays down, so the route keeps its cells and the lock has to outlast its usual
  // duration.
  Play("route hold 0,0 0,2");
  own->BeginActionLock();
  m_play.RunSeconds(ActionTimer::LOCK_DURATION + 1);
  EXPECT_TRUE(own->IsActionLocked());
  EXPECT_EQ(gauge.Alpha(), 1);

  Play("finger up");
  EXPECT_THAT(own->route->cells(), IsEmpty());
  RunUntil([&] { return !own->IsActionLocked(); });
  // The gauge may take a moment to fade after the lock has ended.
  m_play.RunSeconds(0.2);
  EXPECT_EQ(gauge.Alpha(), 0);
  EXPECT_THAT(heard, ElementsAre(true, false));
}

// As when the game ends: the views go first, and then the connection, whose move was still on its way.
TEST_F(MonstersTest, AMoveThatFailsOnceItsViewIsGoneChangesNothing) {
  FieldMonsterView* own = Put({0, 0}, eRED);
  Play("route hold 0,0 0,2");
  own->OnDrawRouteFinish();
  ASSERT_TRUE(BattleServerMgr::IsMovePending(*own->info));
  own->GetNode()->Destroy();
  // Makes the pending move fail. Nothing is expected afterwards: the test is that handling the
  // failure does not touch the destroyed view.
  BattleServerMgr::DisconnectField();
}

TEST_F(MonstersTest, ARefusedCombinedBattleFreesTheMonster) {
  FieldMonsterView* own = Put({0, 0}, eRED);
  // These eight cells go once round (1, 1), which is what calls for a combined battle when the
  // walk is done.
  Play("route hold 0,0 2,0 2,2 0,2 0,1");
  own->route->End();
  // The last step of that route arrives; the server, which knows no such monster, refuses its battle.
  own->info->Cellid = 14;
  // From cell 14, (0, 2), to cell 7, (0, 1), the last cell of the ring.
  Move(own, 7);
  RunUntil([&] { return own->IsIdle(); });
  EXPECT_THAT(own->route->cells(), IsEmpty());
  // The refusal must clear the ring from the territory as well as from the route, or cells would
  // stay claimed for a battle that never comes.
  EXPECT_THAT(TerritoryMgr::instance()->Get(*own->info), IsEmpty());
}

}  // namespace
}  // namespace fk
