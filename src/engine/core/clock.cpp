#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include "engine/core/global.h"

namespace fk {
namespace {

// A longer hitch slows the game down instead of making it jump.
constexpr float kLongestFrameSeconds = 1.f / 3;
// How long one socket is waited on before the others are looked at again.
constexpr std::chrono::microseconds kLongestSocketWait(1000);

}  // namespace

void Clock::MakeVirtual(const Virtual& start) {
  m_virtual = start;
  m_random.seed(start.seed);
}

void Clock::AddHold(Callback<int()> answersOwed, AnswerWait awaitAnswer) {
  std::erase_if(m_holds, [](const Hold& hold) { return !hold.answersOwed; });
  m_holds.push_back({std::move(answersOwed), std::move(awaitAnswer)});
}

bool Clock::IsHeld() const {
  if (!m_virtual || m_areHoldsLifted()) return false;
  int owed = 0;
  for (const Hold& hold : m_holds) owed += hold.answersOwed();
  return owed > m_lateAnswers();
}

// A frame that has read the answer already moves the clock on next; a socket that is still silent is waited on.
void Clock::AwaitAnswer(std::chrono::microseconds longest) const {
  const auto waiting = std::ranges::find_if(m_holds, [](const Hold& hold) { return hold.answersOwed() > 0; });
  if (waiting == m_holds.end()) return;
  if (waiting->awaitAnswer) return waiting->awaitAnswer(longest);
  std::this_thread::sleep_for(longest);
}

bool Clock::AwaitAnswers(std::chrono::microseconds longest) const {
  if (!m_virtual) return true;
  using std::chrono::steady_clock;
  const steady_clock::time_point end = steady_clock::now() + longest;
  while (IsHeld()) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - steady_clock::now());
    if (left.count() <= 0) return false;
    AwaitAnswer(std::min(left, kLongestSocketWait));
  }
  return true;
}

// What was sent at this frame's time has been answered, or is known to be late, before the server hears of the next:
// so a late answer's due time, and whatever the server does by time, come from the game clock alone.
bool Clock::AwaitNextFrame(std::chrono::microseconds longest) const {
  if (!AwaitAnswers(longest)) return false;
  if (m_onTimeMoving && m_virtual) m_onTimeMoving(m_virtual->wallTime + m_realTime + kVirtualFrameSeconds);
  return AwaitAnswers(longest);
}

double Clock::SecondsSinceLaunch() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_launch).count();
}

void Clock::BeginFrame() {
  const double elapsed = !m_virtual ? SecondsSinceLaunch() - m_realTime : kVirtualFrameSeconds;
  m_realTime += elapsed;
  m_realDelta = static_cast<float>(elapsed);
  m_delta = std::min(m_realDelta, kLongestFrameSeconds) * m_scale;
  m_time += m_delta;
  ++m_frame;
}

double Time::Now() { return Global<Clock>().m_time; }
float Time::Delta() { return Global<Clock>().m_delta; }
double Time::Real() { return Global<Clock>().m_realTime; }
float Time::RealDelta() { return Global<Clock>().m_realDelta; }
int64_t Time::Frame() { return Global<Clock>().m_frame; }
float Time::Scale() { return Global<Clock>().m_scale; }
void Time::SetScale(float scale) { Global<Clock>().m_scale = scale; }

double Time::Wall() {
  const Clock& clock = Global<Clock>();
  if (clock.m_virtual) return clock.m_virtual->wallTime + clock.m_realTime;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Time::UtcOffset() {
  if (const auto& start = Global<Clock>().m_virtual) return start->utcOffset;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

float Random::Value() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(Global<Clock>().m_random() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int end) {
  return end <= min ? min : std::uniform_int_distribution(min, end - 1)(Global<Clock>().m_random);
}

}  // namespace fk
