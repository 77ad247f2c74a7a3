#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "tools/drive/playground.h"

namespace fk {

// Times each frame of the client while it lives: the game's own work, from the frame's start until the vertices of the
// frame are ready, as processor time of the game's thread. Sleeps, waits for the local server and other processes of
// the machine are not counted; neither is the graphics driver.
class FrameMeter {
 public:
  explicit FrameMeter(drive::Playground& play);
  FrameMeter(const FrameMeter&) = delete;
  ~FrameMeter();

  size_t Frames() const { return m_work.size(); }
  // In milliseconds, of the frames from that one on.
  double WorstWorkSince(size_t frame) const;
  // The work's median, 99th percentile and worst in milliseconds, and the draw calls' median, 99th percentile and most.
  void Report(benchmark::State& state) const;

 private:
  drive::Playground& m_play;
  std::vector<double> m_work;
  std::vector<double> m_drawCalls;
};

}  // namespace fk
