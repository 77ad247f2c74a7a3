/*
 * Renders a note sample by sample and adds it to a shared stereo buffer. Each sample passes from
 * the oscillator through drive and filters, then is scaled by the envelope and placed between left
 * and right. Slow changes such as glide, vibrato and sweeps are refreshed every few samples and
 * left in members that the per-sample methods read. A detuned instrument plays two such voices,
 * one to each side.
 */
#include "tools/pack/sound/voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace fk::pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 0.45 * kSampleRate;
// Pitch and filters change slowly, so they are worked out once for this many samples.
constexpr size_t kControlPeriod = 16;
// How far the two copies of a detuned instrument stand to either side.
constexpr double kDetuneSpread = 0.5;
// Vibrato sets in gradually, as a player's does.
constexpr double kVibratoOnsetCycles = 1.5;

double Interval(double semitones) { return std::exp2(semitones / 12); }
double Frequency(double pitch) { return std::min(440 * Interval(pitch - 69), kHighestFrequency); }

// A state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  void Tune(double frequency, double resonance) {
    // The limit keeps the angle below a quarter turn, where the tangent would run off to infinity.
    m_gain = std::tan(std::numbers::pi * std::min(frequency, kHighestFrequency) / kSampleRate);
    m_damping = 1 / resonance;
    m_scale = 1 / (1 + m_gain * (m_gain + m_damping));
  }

  // Solves for the new band and low together, so the feedback has no delay of a sample. Tune must
  // have run first. The state survives retuning, which lets a sweep continue without a break.
  Output Run(double input) {
    const double band = m_scale * (m_band + m_gain * (input - m_low));
    const double low = m_low + m_gain * band;
    m_band = 2 * band - m_band;
    m_low = 2 * low - m_low;
    return {low, band, input - m_damping * band - low};
  }

 private:
  double m_gain = 0, m_damping = 0, m_scale = 0, m_band = 0, m_low = 0;
};

// A saw with its jump rounded off, so that high notes do not alias.
double Saw(double phase, double step) {
  phase -= std::floor(phase);
  // The curve bends the samples on either side of the jump to meet at 0: at phase 0, -1 + 1. The
  // step must stay below 0.5 so that the two zones do not overlap, which the highest frequency
  // ensures.
  if (phase < step) return 2 * phase - 1 + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return 2 * phase - 1 - std::pow(1 + (phase - 1) / step, 2);
  return 2 * phase - 1;
}

class Voice {
 public:
  // The seed depends on the start and side, so a score gives the same noise each time and detuned
  // copies differ. Without the 1, a note at frame 0 would get seeds 0 and 1, which minstd_rand
  // treats alike.
  Voice(const Instrument& instrument, const Note& note, double detune)
      : m_instrument(instrument), m_note(note), m_detune(detune), m_random(FrameCount(note.start) + (detune > 0) + 1) {}

  void Play(double pan, Samples& samples) {
    const size_t start = FrameCount(m_note.start);
    const size_t count = FrameCount(m_note.length + m_instrument.release);
    if (samples.size() < start + count) samples.resize(start + count);
    // Pan -1 to 1 becomes 0 to a quarter turn. As cosine and sine squared add up to 1, the power
    // stays the same; the middle gives each side about 0.71.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kTurn / 8;
    const Frame placement{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    for (size_t index = 0; index < count; ++index) {
      const double time = static_cast<double>(index) / kSampleRate;
      if (index % kControlPeriod == 0) Steer(time);
      samples[start + index] += placement * (Shape(Oscillate()) * Envelope(time) * m_note.strength);
    }
  }

 private:
  void Steer(double time) {
    const Instrument& in = m_instrument;
    // The glide is even in semitones and stays at its end pitch through the release.
    const double glide = std::lerp(m_note.pitch, m_note.endPitch, std::min(time / m_note.length, 1.0));
    const double cycles = in.rate * time;
    const double vibrato = in.vibrato * std::sin(kTurn * cycles) * std::min(cycles / kVibratoOnsetCycles, 1.0);
    const double frequency = Frequency(glide + m_detune + vibrato + in.bend * std::exp(-time / in.bendTime));
    m_step = frequency / kSampleRate;
    // Sidebands that would lie beyond the highest frequency are faded out.
    const double headroom = std::max(1 - 2 * frequency * in.ratio / kHighestFrequency, 0.0);
    // Modulation is gone once frequency times ratio reaches 9922.5 Hz, half the highest frequency.
    m_fmDepth = in.fm * std::exp(-time / in.fmDecay) * headroom;
    m_tremolo = 1 - in.tremolo * (0.5 - 0.5 * std::cos(kTurn * cycles));
    if (in.wave == Wave::Noise) m_noiseBand.Tune(frequency, in.resonance);
    if (in.lowpass > 0) m_lowpass.Tune(in.lowpass * Interval(in.sweep * std::exp(-time / in.sweepTime)), in.resonance);
    if (in.highpass > 0) m_highpass.Tune(in.highpass, std::numbers::sqrt2 / 2);
  }

  double Oscillate() {
    const double phase =
        m_phase + (m_fmDepth > 0 ? m_fmDepth * std::sin(kTurn * m_phase * m_instrument.ratio) / kTurn : 0);
    // The phase is not wrapped to 0 to 1, because a ratio such as 1.5 would make the modulator
    // jump at each wrap.
    m_phase += m_step;
    switch (m_instrument.wave) {
      case Wave::Sine: return std::sin(kTurn * phase);
      case Wave::Triangle: return 4 * std::abs(std::remainder(phase + 0.25, 1)) - 1;
      case Wave::Saw: return Saw(phase, m_step);
      case Wave::Square: return Saw(phase, m_step) - Saw(phase + 0.5, m_step);
      case Wave::Noise: break;
    }
    // A low or narrow band holds less of the noise, which the divisor makes up for.
    const double white = 2.0 * m_random() / std::minstd_rand::max() - 1;
    return m_noiseBand.Run(white).band / std::sqrt(kTurn * m_step * m_instrument.resonance);
  }

  // Drive comes before the filters so that they also act on the overtones it adds, and before the
  // envelope so that its tone does not change as the note fades.
  double Shape(double value) {
    if (m_instrument.drive > 0) value = std::tanh(value * m_instrument.drive);
    if (m_instrument.lowpass > 0) value = m_lowpass.Run(value).low;
    if (m_instrument.highpass > 0) value = m_highpass.Run(value).high;
    return value;
  }

  double Envelope(double time) const {
    const Instrument& in = m_instrument;
    const double held =
        time < in.attack ? time / in.attack : std::lerp(in.sustain, 1.0, std::exp((in.attack - time) / in.decay));
    // The release multiplies the curve above, so a note that ends during its attack fades without
    // a jump. Halfway through, the square leaves a quarter.
    const double left = 1 - std::max(time - m_note.length, 0.0) / in.release;
    return held * left * left * m_tremolo;
  }

  const Instrument& m_instrument;
  const Note& m_note;
  double m_detune;
  std::minstd_rand m_random;
  double m_phase = 0, m_step = 0, m_fmDepth = 0, m_tremolo = 1;
  Filter m_noiseBand, m_lowpass, m_highpass;
};

}  // namespace

void PlayNote(const Instrument& instrument, const Note& note, Samples& samples) {
  if (instrument.detune == 0) return Voice(instrument, note, 0).Play(instrument.pan, samples);
  for (const int side : {-1, 1}) {
    Voice(instrument, note, side * instrument.detune).Play(instrument.pan + side * kDetuneSpread, samples);
  }
}

}  // namespace fk::pack
