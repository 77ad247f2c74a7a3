/*
 * Times one engine frame of animated rigs alone, without widgets. All rigs share one loaded
 * skeleton and are set up before the loop; each pass then runs a frame and builds its vertices.
 */
#include <benchmark/benchmark.h>

#include "engine/api.h"
#include "engine/engine.h"
#include "engine/rig/skeleton_animation.h"

namespace fk {
namespace {

// One frame of idling monsters, up to the point where the vertices are ready.
void RigFrame(benchmark::State& state) {
  Engine engine;
  const SkeletonDataPtr monster = Archive::OpenFile(Resources::DataFolder() / "bundles/mon_1100013_256")
                                      ->Load<SkeletonData>("mon_1100013_SkeletonData");
  for (int i = 0; i < state.range(); ++i) {
    Node* node = Node::Create("Monster");
    node->SetPosition(kScreenSize * Vec2(Random::Range(-0.4f, 0.4f), Random::Range(-0.4f, 0.4f)));
    auto* rig = node->Add<SkeletonAnimation>();
    rig->SetData(monster);
    // Different speeds spread the rigs over different moments of the same animation, so they do
    // not all stand in one pose.
    rig->SetTimeScale(Random::Range(0.4f, 3.f));
    rig->State().SetAnimation("idle", true);
  }
  for (auto _ : state) {
    engine.RunFrame();
    benchmark::DoNotOptimize(engine.BuildFrame());
  }
}
BENCHMARK(RigFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fk
