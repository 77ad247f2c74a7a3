// Stereo sound as numbers from -1 to 1.
#pragma once

#include <cmath>
#include <vector>

namespace fk::pack {

inline constexpr int kSampleRate = 44100;

struct Frame {
  float left = 0, right = 0;

  Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
  Frame operator*(double gain) const { return {static_cast<float>(left * gain), static_cast<float>(right * gain)}; }
};

using Samples = std::vector<Frame>;

// Rounds to the nearest frame, so 0.0005 seconds, or 22.05 frames, gives 22. A negative time would
// wrap to a huge count.
inline size_t FrameCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

}  // namespace fk::pack
