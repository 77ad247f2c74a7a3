/*
 * Runs tweens through real frames and checks their values and the order of their callbacks. The
 * fixture is itself the lifetime that the tweens are bound to. One helper makes a linear tween
 * that writes into a member, the other makes a callback that appends a letter, so a short string
 * tells the whole order.
 */
#include "tests/support/engine_test.h"

namespace fk {
namespace {

class TweenTest : public EngineTest, public Lifetime {
 protected:
  Tween To(float to, float seconds, float from = 0) {
    return Tween::Value(this, from, to, seconds, [this](float value) { m_value = value; }).SetEase(Ease::Linear);
  }
  std::function<void()> Note(char letter) {
    return [this, letter] { m_notes += letter; };
  }

  // Outside the range of the tweens, so a value that was not yet written can be told from a start
  // at 0.
  float m_value = -1;
  std::string m_notes;
};

TEST_F(TweenTest, EveryEaseWaitsForPlayAndLandsExactly) {
  for (const EnumMember& ease : EnumMembers<Ease>()) {
    m_value = -1;
    const Tween tween = To(0.7f, 0.11f, 0.1f).SetEase(static_cast<Ease>(ease.value));
    RunFrames();
    EXPECT_EQ(m_value, -1);
    tween.Play();
    RunSeconds(0.2);
    EXPECT_EQ(m_value, 0.7f) << ease.name;
    // A curve that is still far from 1 just before the end would jump when the tween lands.
    EXPECT_NEAR(Evaluate(static_cast<Ease>(ease.value), 0.9999f), 1, 0.02) << ease.name;
  }
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
  for (const bool complete : {false, true}) {
    const Tween tween = To(10, 1).OnStart(Note('s')).OnComplete(Note('c')).OnKill(Note('k')).Play();
    RunSeconds(0.5);
    tween.Kill(complete);
    RunSeconds(1);
    EXPECT_NEAR(m_value, complete ? 10 : 5, 1e-3);
  }
  // The plain kill adds "sk" and leaves the value at 5. The completing one adds "sck": completion
  // comes before the kill callback.
  EXPECT_EQ(m_notes, "sksck");
}

TEST_F(TweenTest, KillAllFromACompletionSparesWhatStartsAfterIt) {
  To(1, 0.1f)
      .OnComplete([this] {
        Tween::KillAll();
        Tween::Delay(this, 0.1f).OnComplete(Note('n')).Play();
      })
      .Play();
  Tween::Delay(this, 0.1f).OnComplete(Note('x')).Play();
  Tween::Delay(this, 0.5f).SurviveKillAll().OnComplete(Note('s')).Play();
  RunSeconds(1);
  // The tween noting x is due at the same time as the first but is killed before it can complete.
  // The delay created after KillAll lives on.
  EXPECT_EQ(m_notes, "ns");
}

TEST_F(TweenTest, SequencesRunTheirPartsInEveryLoop) {
  Tween::Sequence(this)
      .AppendCallback(Note('a'))
      .Append(To(1, 0.1f).OnStart(Note('b')))
      .AppendInterval(0.1f)
      .AppendCallback(Note('c'))
      .SetLoops(2)
      .OnComplete(Note('!'))
      .Play();
  RunSeconds(1);
  EXPECT_EQ(m_notes, "abcabc!");
}

TEST_F(TweenTest, AYoyoSequenceGoesBackTheWayItCame) {
  Node* node = Node::Create("Hand");
  node->SetActive(false);
  Tween::Sequence(this)
      .Append(Tween::Move(this, node, {10, 0}, 1).SetEase(Ease::Linear))
      .Append(Tween::Move(this, node, {10, 10}, 1).SetEase(Ease::Linear))
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .Play();
  RunSeconds(0.5);
  // One pass takes 2 seconds, so the samples fall at 0.5 and 1.5 on the way out, 2.5 and 3.5 on
  // the way back, then 4.5 and 5.5 going out again.
  for (const Vec2& expected : {Vec2(5, 0), Vec2(10, 5), Vec2(10, 5), Vec2(5, 0), Vec2(5, 0), Vec2(10, 5)}) {
    EXPECT_LT(glm::distance(node->Position(), expected), 0.01f);
    RunSeconds(1);
  }
}

}  // namespace
}  // namespace fk
