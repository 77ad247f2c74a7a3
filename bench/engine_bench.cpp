/*
 * Measures a whole engine frame without the game around it: it fills a new engine with randomly
 * placed animated rigs and small cards of widgets, then times running a frame and building its
 * vertices. The same lambda serves the untimed first frame and the timed ones, and the allocation
 * counter is read around the timed ones alone.
 */
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/api.h"
#include "engine/engine.h"
#include "engine/rig/skeleton_animation.h"

namespace fk {
namespace {

void Scatter(Node* node) {
  node->SetPosition(kScreenSize * Vec2(Random::Range(-0.4f, 0.4f), Random::Range(-0.4f, 0.4f)));
}

void AddRigs(int count) {
  const SkeletonDataPtr monster = Archive::OpenFile(Resources::DataFolder() / "bundles/mon_1100013_256")
                                      ->Load<SkeletonData>("mon_1100013_SkeletonData");
  for (int i = 0; i < count; ++i) {
    auto* rig = Node::Create("Monster")->Add<SkeletonAnimation>();
    Scatter(rig->GetNode());
    rig->SetData(monster);
    rig->SetTimeScale(Random::Range(0.4f, 3.f));
    rig->State().SetAnimation("idle", true);
  }
}

void AddWidgets(int count) {
  constexpr int kWidgetsPerCell = 5;
  const TemplatePtr cell = Template::Parse(R"(
      <Sprite name="Card" sprite="panel_card" size="120">
        <Sprite name="Back" sprite="bg_item"/>
        <Sprite name="Icon" sprite="icon_coin"/>
        <Sprite name="Badge" at="40,40" sprite="class_1"/>
        <Label name="Level" at="0,-40" text="Lv.12" color="white" outline="text"/>
      </Sprite>)");
  // A card and its four children make five widgets, so 2000 widgets are 400 cells; a remainder
  // below five is dropped.
  for (int i = 0; i < count / kWidgetsPerCell; ++i) Scatter(cell->Instantiate());
}

// One frame of animated rigs and widgets, up to the point where the vertices are ready.
void EngineFrame(benchmark::State& state) {
  Engine engine;
  AddRigs(state.range(0));
  AddWidgets(state.range(1));
  const auto frame = [&] {
    engine.RunFrame();
    benchmark::DoNotOptimize(engine.BuildFrame());
  };
  // The first frame runs before the count is taken, so work done just once, on the first frame,
  // enters neither the time nor the allocations.
  frame();
  const size_t before = AllocationCount();
  for (auto _ : state) frame();
  const double allocations = AllocationCount() - before;
  // kAvgIterations divides the total by the iterations, which gives allocations per frame.
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(EngineFrame)
    ->ArgNames({"rigs", "widgets"})
    ->Args({0, 2000})
    ->Args({200, 2000})
    ->Args({2000, 20000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fk
