/*
 * Hooks into the playground's frame loop, records processor time and draw calls for the frames
 * that really advance, and sums them up as percentiles in the benchmark's counters. The
 * constructor installs the hook and the destructor takes it out; since the hook captures this, the
 * playground must outlive the meter. The two vectors grow together, one entry for each counted
 * frame, so a count taken from Frames can later serve as the starting index for WorstWorkSince.
 */
#include "bench/frame_meter.h"

#include <time.h>

#include <algorithm>

#include "engine/engine.h"

namespace fk {
namespace {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  constexpr double kMillisecondsPerSecond = 1e3, kNanosecondsPerMillisecond = 1e6;
  return static_cast<double>(now.tv_sec) * kMillisecondsPerSecond +
         static_cast<double>(now.tv_nsec) / kNanosecondsPerMillisecond;
}

// The nearest rank: the smallest value that at least that fraction of them do not exceed.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // Half of 5 values is 2.5, which rounds up to rank 3 and so index 2. The clamp keeps a fraction
  // of 0 from reaching below the first value.
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

FrameMeter::FrameMeter(drive::Playground& play) : m_play(play) {
  m_play.frameRunner = [this](Engine& engine) {
    const double start = ThreadMilliseconds();
    const int64_t frame = Time::Frame();
    engine.RunFrame();
    // While the sockets owe an answer no frame begins, and there is nothing to count.
    if (Time::Frame() == frame) return;
    const size_t drawCalls = CountDrawCalls(engine.BuildFrame());
    m_work.push_back(ThreadMilliseconds() - start);
    m_drawCalls.push_back(static_cast<double>(drawCalls));
  };
}

FrameMeter::~FrameMeter() { m_play.frameRunner = nullptr; }

double FrameMeter::WorstWorkSince(size_t frame) const {
  // A frame number beyond the end is cut to the size, so the range is empty and the result is 0.
  const auto from = m_work.begin() + static_cast<std::ptrdiff_t>(std::min(frame, m_work.size()));
  return from == m_work.end() ? 0 : *std::max_element(from, m_work.end());
}

void FrameMeter::Report(benchmark::State& state) const {
  state.counters["frames"] = static_cast<double>(m_work.size());
  state.counters["work_p50_ms"] = Percentile(m_work, 0.5);
  state.counters["work_p99_ms"] = Percentile(m_work, 0.99);
  state.counters["work_max_ms"] = Percentile(m_work, 1);
  state.counters["draws_p50"] = Percentile(m_drawCalls, 0.5);
  state.counters["draws_p99"] = Percentile(m_drawCalls, 0.99);
  state.counters["draws_max"] = Percentile(m_drawCalls, 1);
}

}  // namespace fk
