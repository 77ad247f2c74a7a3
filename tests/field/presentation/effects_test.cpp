/*
 * Plays the game's effects through their manager and checks how long they last, what they show and
 * how they are reused. The fixture registers each row of the two effect tables first, because the
 * manager can rent out only what it has been given. A rental ends by a timer, by Return or by the
 * effect itself; the node is then switched off and kept, and a later play may hand out the same
 * object.
 */
#include "engine/particles/particle_emitter.h"
#include "field/presentation/effects/counter_effects.h"
#include "field/presentation/effects/effect_mgr.h"
#include "field/presentation/effects/effect_table.h"
#include "field/presentation/effects/number_effect.h"
#include "tests/support/engine_test.h"

namespace fk {
namespace {

using Define::Effect::Prefab;
using Define::Effect::Rig;

// A manager with every kind of the table, straight from the packed bundles.
class EffectsTest : public EngineTest {
 protected:
  EffectsTest() {
    for (const auto& row : RigEffectTable()) {
      m_effects->InitRigEffect(row.panelName, row.kind, Load<SkeletonData>(row), row.depth, row.sortingLayer);
    }
    for (const auto& row : PrefabEffectTable()) {
      m_effects->InitPrefabEffect(row.panelName, row.kind, Load<Template>(row), row.depth, row.sortingLayer,
                                  row.sortOrder);
    }
  }

  // A missing asset is recorded as a failure with its name, but the null pointer is still returned
  // and the loading goes on.
  template <class Asset>
  static std::shared_ptr<Asset> Load(const auto& row) {
    auto asset = Archive::OpenFile(Resources::DataFolder() / "bundles" / row.bundle)->template Load<Asset>(row.asset);
    EXPECT_TRUE(asset) << row.asset;
    return asset;
  }

  // Rented without a time limit, so an effect that disappears in these tests has ended by itself.
  template <class T>
  T* Play(Prefab kind) {
    return m_effects->PlayPrefab(kind, {}, EffectMgr::kUntilReturned)->GetNode()->Get<T>();
  }

  static bool IsOut(const Effect* effect) { return effect->GetNode()->IsActiveSelf(); }

  // The visible digits from left to right, each with its place.
  static std::string Digits(const Effect* effect) {
    // The order is the one in which the sprites hang in the tree; nothing is sorted here. Places
    // are relative to each sprite's parent.
    std::string digits;
    for (const Sprite* sprite : effect->GetNode()->GetAllInChildren<Sprite>()) {
      if (!sprite->IsActiveAndEnabled() || sprite->Alpha() == 0 || !std::isdigit(sprite->SpriteName().back())) continue;
      digits += sprite->SpriteName() + "@" + std::to_string(ToInt(sprite->GetNode()->Position().x)) + " ";
    }
    return digits;
  }

  EffectMgr* m_effects = EffectMgr::instance();
};

TEST_F(EffectsTest, EveryTemplateIsSoundAndNoneIsCutShort) {
  for (const auto& row : PrefabEffectTable()) {
    SCOPED_TRACE(row.asset);
    EXPECT_NO_THROW(Load<Template>(row)->Check());
    if (std::string_view(row.bundle) == "eff_presage" || row.kind == Prefab::ROUTE_LINE_ENERGY) continue;
    // -1 means that the effect has not finished. The callback replaces it with the number of
    // particles still alive at the end, of which up to 4 are tolerated.
    int particlesLeft = -1;
    m_effects->PlayShuriken(row.kind, {}, {}, Unowned([&](Effect* effect) {
                              particlesLeft = 0;
                              for (const auto* emitter : effect->GetNode()->GetAllInChildren<ParticleEmitter>())
                                particlesLeft += emitter->ParticleCount();
                            }));
    ASSERT_TRUE(RunUntil([&] { return particlesLeft >= 0; }, 2));
    EXPECT_LE(particlesLeft, 4);
  }
}

TEST_F(EffectsTest, AnEffectLastsAsLongAsItsLongestPart) {
  const std::string emitter = R"(<ParticleEmitter sprite="fx_dot" delay="0.5" life="0.2,1.2"/>)";
  const std::string part =
      R"(<AnimationEffectEvent/><Animator><state name="A"><event time="2" call="OnEvent"/></state></Animator>)";
  // The emitter needs its delay and its longest life, 0.5 + 1.2 = 1.7 seconds. With the animation
  // event at 2 seconds the later end counts, and with no parts the effect ends at once. The first
  // entry spells out std::pair to give the list its type.
  for (const auto& [parts, seconds] : {std::pair(emitter, 1.7), {emitter + part, 2.0}, {"", 0.0}}) {
    auto* effect = Make("<node><GenericEffect/><node>" + parts + "</node></node>")->Get<GenericEffect>();
    const Flag finished;
    const double start = Time::Now();
    effect->OnFinish += finished.Setter();
    effect->PlayShuriken();
    ASSERT_TRUE(RunUntil([&] { return finished.IsSet(); }));
    EXPECT_NEAR(Time::Now() - start, seconds, 0.02);
  }
}

// The first rental's timer of 0.5 seconds is still pending when the same object goes out again,
// and must not take it back. Returning it twice must not pool it twice either, or the next two
// plays would both get the same object.
TEST_F(EffectsTest, TheTimersOfAnEarlierRentalLeaveTheNextAlone) {
  Effect* first = m_effects->PlayPrefab(Prefab::HIT_FIRE, {}, 0.5f);
  m_effects->Return(Prefab::HIT_FIRE, first);
  EXPECT_EQ(m_effects->PlayShuriken(Prefab::HIT_FIRE, {}), first);
  m_effects->Return("HIT_FIRE", first);
  m_effects->Return("HIT_FIRE", first);

  EXPECT_EQ(m_effects->PlayPrefab(Prefab::HIT_FIRE, {}, EffectMgr::kUntilReturned), first);
  Effect* second = m_effects->PlayPrefab(Prefab::HIT_FIRE, {}, 2);
  EXPECT_NE(second, first);
  RunSeconds(1.9);
  EXPECT_TRUE(IsOut(second));
  RunSeconds(0.2);
  EXPECT_FALSE(IsOut(second));
  EXPECT_TRUE(IsOut(first));
}

TEST_F(EffectsTest, ARigEffectReportsOncePerRentalAndALoopStaysOut) {
  std::string heard;
  // Runs for each rental and subscribes anew. If subscriptions outlived a return, the second
  // rental would report each word twice.
  const auto listen = Unowned([&](RigEffect* effect) {
    effect->OnEvent(Unowned([&] { heard += "event "; }))->OnDone(Unowned([&](RigEffect*) { heard += "done "; }));
  });
  RigEffect* loop = m_effects->PlayRig(Rig::ROUTE_CIRCLE, "stay", {}, true, true);
  for (int rental = 0; rental < 2; ++rental) {
    RigEffect* effect = m_effects->PlayRig(Rig::COME_HOME, "start", {}, false, true, listen);
    ASSERT_TRUE(RunUntil([&] { return !IsOut(effect); }));
  }
  EXPECT_EQ(heard, "event done event done ");
  EXPECT_TRUE(IsOut(loop));
}

// Digits stand 30 apart and n of them begin at -15 * (n - 1), so four begin at -45. Damage numbers
// show at most the last four digits here: 12345 appears as 2345. Setting a shorter number must
// also hide the digits left over from a longer one, as when the chain goes from 12 to 9.
TEST_F(EffectsTest, NumbersAreCentredAndFallAway) {
  auto* number = Play<NumberEffect>(Prefab::DMG_NUMBER);
  for (const auto& [value, digits] : {std::pair(12345u, "heal_2@-45 heal_3@-15 heal_4@15 heal_5@45 "),
                                      {305, "heal_3@-30 heal_0@0 heal_5@30 "},
                                      {7, "heal_7@0 "}}) {
    number->SetNumberAndPlay("heal_", value);
    RunSeconds(0.5);
    EXPECT_EQ(Digits(number), digits);
  }
  RunSeconds(1.5);
  EXPECT_EQ(Digits(number), "");

  auto* moves = Play<MoveRemainingEffect>(Prefab::MOVE_AVAILABLE);
  auto* chain = Play<ChainEffect>(Prefab::CHAIN);
  moves->SetNumberAndPlay(10);
  chain->Play(12);
  RunFrames();
  EXPECT_EQ(Digits(moves) + Digits(chain), "move_1@-15 move_0@15 chain_1@-15 chain_2@15 ");
  moves->SetNumberAndPlay(0);
  moves->SetNumberAndPlay(100);
  chain->Play(9);
  RunFrames();
  EXPECT_EQ(Digits(moves) + Digits(chain), "move_0@0 chain_9@0 ");
}

TEST_F(EffectsTest, AComboGivesItselfBack) {
  auto* combo = Play<ComboEffect>(Prefab::COMBO);
  combo->PlayCombo(3);
  RunSeconds(1);
  EXPECT_THAT(Digits(combo), testing::StartsWith("combo_3"));
  ASSERT_TRUE(RunUntil([&] { return !IsOut(combo); }, 2));
  EXPECT_EQ(Play<ComboEffect>(Prefab::COMBO), combo);
}

TEST_F(EffectsTest, ATouchSparklesWhereItLandsAndItsEffectIsUsedAgain) {
  Node* panel = Make(R"(<use piece="tap_effects"/>)");
  // The wait at the end of each round lets the first effect finish. The second tap then finds it
  // free, and the panel still has one child.
  for (const Vec2& place : {Vec2(160, -284), Vec2(-80, 142)}) {
    Tap(place);
    ASSERT_EQ(panel->ChildCount(), 1);
    EXPECT_EQ(panel->Child(0)->WorldPosition(), place);
    ASSERT_TRUE(RunUntil([&] { return !panel->Child(0)->IsActiveSelf(); }));
  }
}

}  // namespace
}  // namespace fk
