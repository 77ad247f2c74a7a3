/*
 * Turns single words of a score into numbers, pitches and chords. Pitches and chord symbols share
 * one reader for the letter and its accidental, then part ways: a pitch goes on to an octave
 * number, a chord looks up its quality in a table. A chord stores a root and intervals without an
 * octave, which is settled on each request by folding towards a given pitch.
 */
#include "tools/pack/sound/notation.h"

#include <fmt/core.h>

#include <charconv>
#include <map>
#include <stdexcept>

namespace fk::pack {
namespace {

constexpr int kOctave = 12;
constexpr int kDegreesInOctave = 7;

// Takes a letter and its sharp or flat off the front of the word; `scale` has each letter at its semitone.
int TakePitchClass(std::string_view& word, std::string_view scale) {
  const size_t letter = word.empty() ? std::string_view::npos : scale.find(word.front());
  if (letter == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" is no note or chord", word));
  word.remove_prefix(1);
  // The letter is already gone, so in "bb3" the second b is a flat: 11 - 1 gives 10. The result
  // can leave 0 to 11, as "cb" gives -1.
  const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
  if (accidental != 0) word.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

// Folds into the twelve pitches from near - 5 to near + 6. With `near` at 60, class 7 becomes 55
// and class 6 becomes 66. The octave is added because % keeps the sign of a negative difference.
int Nearest(int pitchClass, int near) {
  const int lowest = near - kOctave / 2 + 1;
  return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

double ParseNumber(std::string_view word, double least, double most) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Asking for a value inside the bounds, not outside them, also turns away "nan", which
  // from_chars accepts.
  if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= most)) {
    throw std::runtime_error(fmt::format("\"{}\" is no number from {} to {}", word, least, most));
  }
  return value;
}

int ParsePitch(std::string_view word) {
  constexpr int kHighestOctave = 9;
  const int pitchClass = TakePitchClass(word, "c d ef g a b");
  return pitchClass + kOctave * (static_cast<int>(ParseNumber(word, 0, kHighestOctave)) + 1);
}

Chord::Chord(std::string_view symbol) {
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"sus", {0, 5, 7}}, {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
  };
  std::string_view quality = symbol;
  m_root = TakePitchClass(quality, "C D EF G A B");
  const auto found = kQualities.find(quality);
  if (found == kQualities.end()) throw std::runtime_error(fmt::format("\"{}\" is no chord", symbol));
  m_intervals = found->second;
}

int Chord::Degree(int degree, int near) const {
  // Degrees 1, 3, 5 and 7 give 0, 2, 4 and 6, halved to an index. For "C" near 60, degree 10 is
  // index 1 an octave up: 60 + 4 + 12 = 76.
  const int withinOctave = (degree - 1) % kDegreesInOctave;
  if (withinOctave % 2 != 0) throw std::runtime_error(fmt::format("a chord has no degree {}", degree));
  const size_t tone = withinOctave / 2;
  // A triad has no fourth tone, so its degree 7 becomes the root an octave up.
  const int interval = tone < m_intervals.size() ? m_intervals[tone] : kOctave;
  return Nearest(m_root, near) + interval + (degree - 1) / kDegreesInOctave * kOctave;
}

std::vector<int> Chord::Voicing(int near) const {
  std::vector<int> pitches;
  // Each tone folds by itself, so the order may change: "F" near 60 gives 65, 57 and 60.
  for (const int interval : m_intervals) pitches.push_back(Nearest(m_root + interval, near));
  return pitches;
}

}  // namespace fk::pack
