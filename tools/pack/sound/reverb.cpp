/*
 * Makes reverberation by sending the sound, summed to mono, through eight parallel feedback delays
 * and then four diffusers in series. Both sides run the same network, but the right one has
 * slightly longer delay lines, which makes the result stereo.
 */
#include "tools/pack/sound/reverb.h"

namespace fk::pack {
namespace {

// Delays in samples. None is a multiple of another, so that their echoes do not pile up.
constexpr size_t kCombDelays[] = {1087, 1193, 1283, 1367, 1453, 1531, 1607, 1709};
constexpr size_t kDiffuserDelays[] = {571, 433, 317, 211};
constexpr size_t kRightSideOffset = 29;
// Must stay below 1, or the echoes would never die away. In the 1.8 seconds of tail the longest
// line goes round about 46 times, which leaves about a ten-thousandth.
constexpr float kFeedback = 0.82f;
constexpr float kDamping = 0.35f;
constexpr float kDiffusion = 0.6f;
constexpr float kInputGain = 0.16f;
constexpr double kTailSeconds = 1.8;

std::vector<float> Reflect(const Samples& dry, size_t length, size_t offset) {
  std::vector<float> wet(length);
  for (const size_t delay : kCombDelays) {
    std::vector<float> line(delay + offset);
    float damped = 0;
    for (size_t index = 0; index < length; ++index) {
      // The slot still holds what was written one line length ago, so it must be read before it is
      // overwritten.
      float& slot = line[index % line.size()];
      wet[index] += slot;
      // Averaging with the previous value dulls the echo a little more on each round.
      damped = std::lerp(slot, damped, kDamping);
      slot = damped * kFeedback + (index < dry.size() ? (dry[index].left + dry[index].right) * kInputGain : 0);
    }
  }
  for (const size_t delay : kDiffuserDelays) {
    std::vector<float> line(delay + offset);
    for (size_t index = 0; index < length; ++index) {
      float& slot = line[index % line.size()];
      const float fed = wet[index] + slot * kDiffusion;
      wet[index] = slot - fed * kDiffusion;
      slot = fed;
    }
  }
  return wet;
}

}  // namespace

Samples Reverberate(const Samples& dry) {
  Samples wet(dry.size() + FrameCount(kTailSeconds));
  const std::vector<float> left = Reflect(dry, wet.size(), 0);
  const std::vector<float> right = Reflect(dry, wet.size(), kRightSideOffset);
  for (size_t index = 0; index < wet.size(); ++index) wet[index] = {left[index], right[index]};
  return wet;
}

}  // namespace fk::pack
