#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/callback.h"

namespace fk {

// The one source of time and randomness; the game reads it through Time and Random. Reached as Global<Clock>().
class Clock {
 public:
  static constexpr double kVirtualFrameSeconds = 1.0 / 60;

  // A clock that moves one fixed step a frame, however long the frame took.
  struct Virtual {
    double wallTime = 0;
    int utcOffset = 0;
    uint64_t seed = 1;
  };

  void MakeVirtual(const Virtual& start);
  bool IsVirtual() const { return m_virtual.has_value(); }
  // While a hold counts answers that real sockets owe, no virtual frame begins. The wait, if any, moves what the
  // sockets bring into the requests without running any of the game's callbacks, and returns once a socket has brought
  // something, or after the time that it is given.
  using AnswerWait = Callback<void(std::chrono::microseconds longest)>;
  void AddHold(Callback<int()> answersOwed, AnswerWait awaitAnswer = nullptr);
  // While this test says so, virtual time runs on past a peer that does not answer.
  void SetHoldsLifted(Callback<bool()> isLifted) { m_areHoldsLifted = std::move(isLifted); }
  // How many of the owed answers the test knows to be late on purpose, due at a later virtual time. While they are all
  // that is owed, virtual time runs on.
  void SetLateAnswers(Callback<int()> lateAnswers) { m_lateAnswers = std::move(lateAnswers); }
  // Told the wall time of the next virtual frame once nothing is owed at the time of this one, and before the next
  // waits for its answers: a test's server sends then whatever is due by that time.
  void SetOnTimeMoving(Callback<void(double wallTime)> onMoving) { m_onTimeMoving = std::move(onMoving); }
  bool IsHeld() const;
  // Returns when an answer may have come, at once when none is owed any more.
  void AwaitAnswer(std::chrono::microseconds longest) const;
  // Waits on the sockets until no answer is owed but those that are late on purpose; false if one still is after that
  // long. A real clock never waits.
  bool AwaitAnswers(std::chrono::microseconds longest) const;
  // The same, then tells the time of the next frame and waits for what is due by then: true when the frame may begin.
  bool AwaitNextFrame(std::chrono::microseconds longest) const;
  // Moves a virtual wall clock on, as if the device had slept. Throws on a real clock.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws
  void SkipWallTime(double seconds) { m_virtual.value().wallTime += seconds; }

  void BeginFrame();

 private:
  friend struct Time;
  friend struct Random;
  double SecondsSinceLaunch() const;

  std::optional<Virtual> m_virtual;
  struct Hold {
    Callback<int()> answersOwed;
    AnswerWait awaitAnswer;
  };
  std::vector<Hold> m_holds;
  Callback<bool()> m_areHoldsLifted;
  Callback<int()> m_lateAnswers;
  Callback<void(double wallTime)> m_onTimeMoving;
  std::chrono::steady_clock::time_point m_launch = std::chrono::steady_clock::now();
  double m_time = 0;
  double m_realTime = 0;
  float m_delta = 0;
  float m_realDelta = 0;
  float m_scale = 1;
  int64_t m_frame = 0;
  std::mt19937_64 m_random{std::random_device()()};
};

// All in seconds. A frame can be of length 0, though not on a virtual clock.
struct Time {
  static double Now();  // scaled, at the start of this frame
  static float Delta();
  static double Real();  // unscaled, since launch, at the start of this frame
  static float RealDelta();
  static int64_t Frame();
  static float Scale();
  static void SetScale(float scale);
  static double Wall();    // since the Unix epoch
  static int UtcOffset();  // of the local time zone
};

// For the game's dice, never for secrets.
struct Random {
  static float Value();  // from 0 up to 1
  static float Range(float min, float max);
  static int Range(int min, int end);  // `end` is excluded; `min` when the range is empty
};

}  // namespace fk
