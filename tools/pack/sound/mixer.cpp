#include "tools/pack/sound/mixer.h"

#include <algorithm>

#include "tools/pack/sound/reverb.h"
#include "tools/pack/sound/voice.h"

namespace fk::pack {
namespace {

// The ear judges a short sound by about this much of it.
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kEchoBeats = 0.75;
constexpr int kEchoRepeats = 4;
// Peaks are rounded off between the knee and the ceiling, which leaves room for the encoder to overshoot.
constexpr float kKnee = 0.5f;
constexpr float kCeiling = 0.8f;
constexpr float kSilence = 0.002f;
constexpr double kFadeOutSeconds = 0.01;

double Gain(double decibels) { return std::pow(10, decibels / 20); }

// Scales the samples so that the loudest stretch of `window` frames has this root mean square.
void SetLevel(Samples& samples, size_t window, double decibels) {
  const auto power = [&](size_t index) { return std::pow(samples[index].left, 2) + std::pow(samples[index].right, 2); };
  double sum = 0;
  double loudest = 0;
  for (size_t index = 0; index < samples.size(); ++index) {
    sum += power(index) - (index >= window ? power(index - window) : 0);
    loudest = std::max(loudest, sum);
  }
  if (loudest == 0) return;
  const double gain = Gain(decibels) / std::sqrt(loudest / (2 * window));
  for (Frame& frame : samples) frame = frame * gain;
}

void Add(Samples& target, const Samples& source, double gain = 1, size_t delay = 0) {
  target.resize(std::max(target.size(), source.size() + delay));
  for (size_t index = 0; index < source.size(); ++index) target[index + delay] += source[index] * gain;
}

// Every part starts out equally loud whatever its instrument, so that its level alone places it in the mix.
Samples PlayPart(const Part& part, double tempo) {
  Samples played;
  for (const Note& note : part.notes) PlayNote(part.instrument, note, played);
  SetLevel(played, FrameCount(kLoudnessWindowSeconds), part.instrument.level);
  if (part.instrument.echo == 0) return played;

  Samples echoed = played;
  for (int repeat = 1; repeat <= kEchoRepeats; ++repeat) {
    for (Frame& frame : played) std::swap(frame.left, frame.right);
    Add(echoed, played, std::pow(part.instrument.echo, repeat), FrameCount(repeat * kEchoBeats * 60 / tempo));
  }
  return echoed;
}

void WrapAround(Samples& samples, size_t length) {
  for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
  samples.resize(length);
}

void TrimSilence(Samples& samples) {
  const size_t fade = FrameCount(kFadeOutSeconds);
  while (samples.size() > fade && std::abs(samples.back().left) + std::abs(samples.back().right) < kSilence) {
    samples.pop_back();
  }
  for (size_t index = 0; index < fade; ++index) {
    Frame& frame = samples[samples.size() - 1 - index];
    frame = frame * (static_cast<double>(index) / fade);
  }
}

float Limit(float value) {
  constexpr float kRange = kCeiling - kKnee;
  const float excess = std::abs(value) - kKnee;
  return excess <= 0 ? value : std::copysign(kKnee + kRange * std::tanh(excess / kRange), value);
}

}  // namespace

Samples Mix(const Score& score) {
  Samples mix;
  Samples sentToRoom;
  for (const Part& part : score.parts) {
    const Samples played = PlayPart(part, score.tempo);
    Add(mix, played);
    Add(sentToRoom, played, part.instrument.reverb);
  }
  if (mix.empty()) throw std::runtime_error("the score has no notes");
  Add(mix, Reverberate(sentToRoom));

  if (score.loopLength > 0) {
    WrapAround(mix, FrameCount(score.loopLength));
    SetLevel(mix, mix.size(), score.loudness);
  } else {
    SetLevel(mix, FrameCount(kLoudnessWindowSeconds), score.loudness);
    TrimSilence(mix);
  }
  for (Frame& frame : mix) frame = {Limit(frame.left), Limit(frame.right)};
  return mix;
}

}  // namespace fk::pack
