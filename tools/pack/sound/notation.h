// The words of a score: numbers, pitches and chord symbols. Each function throws on a word that it cannot read.
#pragma once

#include <string_view>
#include <vector>

namespace fk::pack {

// Leaves out empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

double ParseNumber(std::string_view word, double least, double most);

// "c4" is 60, "f#4" 66 and "bb3" 58.
int ParsePitch(std::string_view word);

// A harmony such as "C", "F#m" or "Bbmaj7", from which accompanying parts take their pitches.
class Chord {
 public:
  explicit Chord(std::string_view symbol);

  // The pitch of degree 1, 3, 5 or 7, or of 8, 10, 12, 14 or 15 above them, with the root as close to `near` as it
  // gets.
  int Degree(int degree, int near) const;

  // All its tones within the octave round `near`, so that one chord moves smoothly to the next.
  std::vector<int> Voicing(int near) const;

 private:
  int m_root = 0;
  std::vector<int> m_intervals;
};

}  // namespace fk::pack
