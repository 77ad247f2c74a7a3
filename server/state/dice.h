#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

namespace fk::server {

// The game's luck: the same seed gives the same rolls. Never a source of secrets.
class Dice {
 public:
  explicit Dice(uint64_t seed) : m_engine(seed) {}

  // From low to high, both included. An empty range is an error of the request, not a crash of the server.
  int Between(int low, int high) {
    if (high < low) throw std::invalid_argument("nothing to choose from");
    return low + static_cast<int>(m_engine() % static_cast<uint64_t>(high - low + 1));
  }
  bool Chance(int percent) {
    const bool rolled = Between(1, 100) <= percent;
    if (m_fixedChances == 0) return rolled;
    if (m_fixedChances > 0) --m_fixedChances;
    return m_fixedOutcome;
  }

  // A test's say in the outcome: the next `times` chances (negative for all) come out so, whatever their odds. The
  // dice still roll, so that every later draw is the seed's own.
  void FixChances(bool outcome, int times) {
    m_fixedOutcome = outcome;
    m_fixedChances = times;
  }
  // What is left of them, which a refused transaction gives back: a fixed chance is taken only by a roll that stands.
  struct Fixed {
    bool outcome = false;
    int times = 0;
  };
  Fixed FixedChances() const { return {m_fixedOutcome, m_fixedChances}; }
  void Restore(Fixed fixed) { FixChances(fixed.outcome, fixed.times); }

  // One of the choices, each as likely as its `weight` says.
  const auto& Weighted(const auto& choices) {
    int total = 0;
    for (const auto& choice : choices) total += choice.weight;
    int roll = Between(1, total);
    auto choice = choices.begin();
    while ((roll -= choice->weight) > 0) ++choice;
    return *choice;
  }

 private:
  std::mt19937_64 m_engine;
  bool m_fixedOutcome = false;
  int m_fixedChances = 0;
};

}  // namespace fk::server
