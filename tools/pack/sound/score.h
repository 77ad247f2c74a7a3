// A piece of music or a sound effect as notes and instruments. docs/content.md describes the text form.
#pragma once

#include <map>

#include "tools/pack/files.h"

namespace fk::pack {

// The instruments that every score may use, from the root of the content.
inline constexpr std::string_view kInstrumentsFile = "instruments.score";

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// How a part sounds and how its notes are read. Times are in seconds and intervals in semitones.
struct Instrument {
  Wave wave = Wave::Sine;
  double attack = 0.003, decay = 0.2, sustain = 0, release = 0.08;
  double fm = 0, ratio = 1, fmDecay = 10;
  double detune = 0, vibrato = 0, tremolo = 0, rate = 5.5;
  double bend = 0, bendTime = 0.03;
  double lowpass = 0, highpass = 0, resonance = 0.7, sweep = 0, sweepTime = 0.1;
  double drive = 0;
  double level = 0, pan = 0, reverb = 0.15, echo = 0;
  double pitch = 60, transpose = 0;
  double step = 0.5;  // In beats.
};

// Pitches count semitones, with middle C at 60.
struct Note {
  double start = 0, length = 0;  // In seconds.
  double pitch = 0, endPitch = 0;
  double strength = 1;
};

struct Part {
  Instrument instrument;
  std::vector<Note> notes;
};

struct Score {
  double tempo = 120;
  double loudness = -17;  // In decibels below full scale.
  double loopLength = 0;  // In seconds; zero for a sound that plays once.
  std::map<std::string, Instrument, std::less<>> instruments;
  std::vector<Part> parts;
};

// Adds what the text defines to the score. Throws a FileError with the line at fault.
void ParseScore(std::string_view text, const fs::path& file, Score& score);

}  // namespace fk::pack
