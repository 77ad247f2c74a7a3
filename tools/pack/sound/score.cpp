/*
 * Reads the text of a score into instruments, parts and timed notes. It works in two passes: the
 * lines are first gathered as settings, chords and patterns of steps, and only then is each
 * pattern played out into notes. That lets tempo, loop and chords stand below the parts that
 * depend on them. Beats become seconds as notes are written, so playing must not start before the
 * tempo is final. Errors from either pass are caught in one place and given the line they belong
 * to.
 */
#include "tools/pack/sound/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <sstream>

#include "tools/pack/sound/notation.h"

namespace fk::pack {
namespace {

using Words = std::span<const std::string_view>;

constexpr double kBeatsInBar = 4;
constexpr double kMostBars = 128;
constexpr double kHighestDegree = 15;
constexpr double kSoftStrength = 0.5;
// In beats. Steps such as triplets are written as rounded numbers.
constexpr double kTolerance = 0.01;

struct Setting {
  std::string_view name;
  double Instrument::* field;
  double least, most;
};

// Many of the lower limits are above zero because the voice divides by the value, as with attack,
// decay, release and resonance. The least step keeps the loop in Play moving forward.
constexpr Setting kSettings[] = {
    {"attack", &Instrument::attack, 0.0005, 10},
    {"decay", &Instrument::decay, 0.001, 10},
    {"sustain", &Instrument::sustain, 0, 1},
    {"release", &Instrument::release, 0.002, 10},
    {"fm", &Instrument::fm, 0, 20},
    {"ratio", &Instrument::ratio, 0.1, 20},
    {"fm-decay", &Instrument::fmDecay, 0.001, 10},
    {"detune", &Instrument::detune, 0, 12},
    {"vibrato", &Instrument::vibrato, 0, 24},
    {"tremolo", &Instrument::tremolo, 0, 1},
    {"rate", &Instrument::rate, 0.1, 100},
    {"bend", &Instrument::bend, -60, 60},
    {"bend-time", &Instrument::bendTime, 0.001, 10},
    {"lowpass", &Instrument::lowpass, 0, 20000},
    {"highpass", &Instrument::highpass, 0, 20000},
    {"resonance", &Instrument::resonance, 0.3, 40},
    {"sweep", &Instrument::sweep, -96, 96},
    {"sweep-time", &Instrument::sweepTime, 0.001, 10},
    {"drive", &Instrument::drive, 0, 20},
    {"level", &Instrument::level, -60, 20},
    {"pan", &Instrument::pan, -1, 1},
    {"reverb", &Instrument::reverb, 0, 1},
    {"echo", &Instrument::echo, 0, 0.7},
    {"transpose", &Instrument::transpose, -48, 48},
    {"step", &Instrument::step, 0.02, 16},
};

Wave ParseWave(std::string_view name) {
  static const std::map<std::string_view, Wave> kWaves = {{"sine", Wave::Sine},
                                                          {"triangle", Wave::Triangle},
                                                          {"saw", Wave::Saw},
                                                          {"square", Wave::Square},
                                                          {"noise", Wave::Noise}};
  const auto found = kWaves.find(name);
  if (found == kWaves.end()) throw std::runtime_error(fmt::format("there is no wave \"{}\"", name));
  return found->second;
}

std::pair<std::string_view, std::string_view> SplitSetting(std::string_view word) {
  const auto sides = Split(word, "=");
  // Split drops empty pieces, so "pan=" has one side and fails here, as does "pan=1=2" with three.
  if (sides.size() != 2) throw std::runtime_error(fmt::format("\"{}\" is not NAME=VALUE", word));
  return {sides[0], sides[1]};
}

void Apply(Instrument& instrument, std::string_view word) {
  const auto [name, value] = SplitSetting(word);
  if (name == "wave") {
    instrument.wave = ParseWave(value);
  } else if (name == "pitch") {
    instrument.pitch = ParsePitch(value);
  } else {
    const auto setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == std::end(kSettings)) throw std::runtime_error(fmt::format("there is no setting \"{}\"", name));
    instrument.*setting->field = ParseNumber(value, setting->least, setting->most);
  }
}

// Reads a score line by line. Time is counted in beats until a note is written down.
class Parser {
 public:
  Parser(const fs::path& file, Score& score) : m_file(file), m_score(score) {}

  // Lines that start with a space carry steps for the latest part; others are commands. The words
  // are views into `line` and die when the next line is read, so whatever is kept has to be
  // copied.
  void Parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    try {
      int number = 0;
      for (std::string line; std::getline(lines, line);) {
        m_line = ++number;
        auto words = Split(line, " \t\r");
        // A # opens a comment only at the start of a word, which leaves "f#4" whole.
        words.erase(std::ranges::find_if(words, [](auto word) { return word.starts_with('#'); }), words.end());
        if (words.empty()) continue;
        line.starts_with(' ') ? AddSteps(words) : Command(words.front(), Words(words).subspan(1));
      }
      for (const Pattern& pattern : m_patterns) Play(pattern);
    } catch (const std::runtime_error& error) {
      throw FileError(m_file, m_line, error.what());
    }
  }

 private:
  struct Step {
    std::string word;
    // Kept because a step is interpreted long after its line was read, and an error must still
    // point there.
    int line;
  };

  // A part as it is written, and the beats between which it repeats.
  struct Pattern {
    Instrument instrument;
    double from = 0;
    std::optional<double> to;
    std::vector<Step> steps;
  };

  void Command(std::string_view name, Words words) {
    if (words.empty()) throw std::runtime_error(fmt::format("\"{}\" needs a value", name));
    if (name == "tempo") {
      m_score.tempo = ParseNumber(words[0], 30, 600);
    } else if (name == "loudness") {
      m_score.loudness = ParseNumber(words[0], -40, -6);
    } else if (name == "loop") {
      m_loopBeats = ParseNumber(words[0], 1, kMostBars) * kBeatsInBar;
    } else if (name == "chords") {
      for (const std::string_view bar : words) AddChords(bar);
    } else if (name == "instrument") {
      // Defining a name again starts from the defaults, not from the earlier settings. Parts
      // already started keep the copy they took.
      Instrument& instrument = m_score.instruments[std::string(words[0])] = {};
      for (const std::string_view word : words.subspan(1)) Apply(instrument, word);
    } else if (name == "part") {
      StartPart(words[0], words.subspan(1));
    } else {
      throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    }
    // Worked out again after each command, since the tempo may follow the loop: 2 bars are 8
    // beats, or 4 seconds at tempo 120 and 8 seconds once it is set to 60.
    if (m_loopBeats) m_score.loopLength = Seconds(*m_loopBeats);
  }

  // Each word is one bar, shared equally by its chords: "C,G" as the first bar puts C at beat 0
  // and G at beat 2. Further chords commands carry on at the bar where the last one ended.
  void AddChords(std::string_view bar) {
    const auto symbols = Split(bar, ",");
    for (size_t index = 0; index < symbols.size(); ++index) {
      m_chords.emplace((m_chordBars + double(index) / symbols.size()) * kBeatsInBar, Chord(symbols[index]));
    }
    ++m_chordBars;
  }

  void StartPart(std::string_view instrument, Words settings) {
    const auto found = m_score.instruments.find(instrument);
    if (found == m_score.instruments.end()) {
      throw std::runtime_error(fmt::format("there is no instrument \"{}\"", instrument));
    }
    // The part gets its own copy of the instrument, so settings on its line change this part
    // alone.
    Pattern& pattern = m_patterns.emplace_back(Pattern{.instrument = found->second});
    for (const std::string_view word : settings) {
      const auto [name, value] = SplitSetting(word);
      if (name == "at") {
        // This is a beat counted from 0, while bars are counted from 1 and include the last:
        // "bars=5-8" runs from beat 16 to beat 32.
        pattern.from = ParseNumber(value, 0, kMostBars * kBeatsInBar);
      } else if (const auto range = Split(value, "-"); name == "bars" && range.size() == 2) {
        const double first = ParseNumber(range[0], 1, kMostBars);
        pattern.from = (first - 1) * kBeatsInBar;
        // Taking `first` as the lower limit refuses a range that runs backwards.
        pattern.to = ParseNumber(range[1], first, kMostBars) * kBeatsInBar;
      } else {
        Apply(pattern.instrument, word);
      }
    }
  }

  void AddSteps(Words words) {
    if (m_patterns.empty()) throw std::runtime_error("notes belong under a part");
    Pattern& pattern = m_patterns.back();
    for (const std::string_view word : words) {
      if (word != "|") {
        pattern.steps.push_back({std::string(word), m_line});
      } else if (std::abs(std::remainder(pattern.steps.size() * pattern.instrument.step, kBeatsInBar)) > kTolerance) {
        throw std::runtime_error("a bar is too short or too long");
      }
    }
  }

  // Repeats the steps until the end of the part's bars, else of the loop, else for one pass. A "-"
  // lengthens the notes struck last, and a "." ends them. With half-beat steps at tempo 120,
  // "c4+e4 - . g4" gives c4 and e4 0.5 seconds each and g4 0.25.
  void Play(const Pattern& pattern) {
    if (pattern.steps.empty()) return;
    Part& part = m_score.parts.emplace_back(Part{.instrument = pattern.instrument});
    const double step = pattern.instrument.step;
    const double end = pattern.to.value_or(m_loopBeats.value_or(pattern.from + pattern.steps.size() * step));
    size_t firstSounding = 0;
    // Without the tolerance, twelve steps of 0.3333 would leave room for a thirteenth at beat
    // 3.9996 of a 4-beat bar.
    for (size_t index = 0; pattern.from + index * step < end - kTolerance; ++index) {
      const auto& [word, line] = pattern.steps[index % pattern.steps.size()];
      m_line = line;
      // An index and not a pointer, as adding notes may move the vector. After a rest it equals
      // the size, so a later "-" finds nothing to lengthen.
      if (word != "-") firstSounding = part.notes.size();
      if (word != "-" && word != ".") Strike(part, word, pattern.from + index * step);
      for (Note& note : std::span(part.notes).subspan(firstSounding)) note.length += Seconds(step);
    }
  }

  void Strike(Part& part, std::string_view word, double beat) const {
    const Instrument& instrument = part.instrument;
    const bool soft = word.ends_with('?');
    if (soft) word.remove_suffix(1);
    // Transposing comes last, after chord tones have been placed near the instrument's pitch, so
    // it shifts a chord without changing its inversion.
    const auto add = [&](double pitch, double endPitch) {
      part.notes.push_back({.start = Seconds(beat),
                            .pitch = pitch + instrument.transpose,
                            .endPitch = endPitch + instrument.transpose,
                            .strength = soft ? kSoftStrength : 1});
    };
    const int home = static_cast<int>(instrument.pitch);
    for (const std::string_view tone : Split(word, "+")) {
      if (tone == "*") {
        for (const int pitch : ChordAt(beat).Voicing(home)) add(pitch, pitch);
      } else {
        // "c4>c5" slides from 60 to 72. Chord degrees at both ends use the chord at the note's
        // start.
        const size_t glide = tone.find('>');
        const int pitch = Pitch(tone.substr(0, glide), home, beat);
        add(pitch, glide == std::string_view::npos ? pitch : Pitch(tone.substr(glide + 1), home, beat));
      }
    }
  }

  int Pitch(std::string_view word, int home, double beat) const {
    if (word == "x") return home;
    // Digits alone are a degree of the current chord; anything else must be a pitch with its
    // letter.
    if (word.find_first_not_of("0123456789") != std::string_view::npos) return ParsePitch(word);
    const int degree = static_cast<int>(ParseNumber(word, 1, kHighestDegree));
    return ChordAt(beat).Degree(degree, home);
  }

  // Finds the first chord that starts later and steps back one. The tolerance gives a rounded step
  // at beat 3.9996 the chord that starts at 4. Chords do not repeat: a beat past their last bar is
  // an error, as is one before the first chord.
  const Chord& ChordAt(double beat) const {
    const auto next = m_chords.upper_bound(beat + kTolerance);
    if (next == m_chords.begin() || beat + kTolerance >= m_chordBars * kBeatsInBar) {
      throw std::runtime_error("the chords end before this part does");
    }
    return std::prev(next)->second;
  }

  double Seconds(double beats) const { return beats * 60 / m_score.tempo; }

  const fs::path& m_file;
  Score& m_score;
  // The line to blame for an error: the one being read, or while playing, the one the step came
  // from.
  int m_line = 0;
  std::optional<double> m_loopBeats;
  std::map<double, Chord> m_chords;  // By the beat at which each starts.
  int m_chordBars = 0;
  std::vector<Pattern> m_patterns;
};

}  // namespace

void ParseScore(std::string_view text, const fs::path& file, Score& score) { Parser(file, score).Parse(text); }

}  // namespace fk::pack
