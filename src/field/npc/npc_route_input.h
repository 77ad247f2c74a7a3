#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "field/board/route.h"

namespace fk {

class NpcCanvas;

// The route of a computer-controlled monster is not shown.
class NpcRouteEffects : public IRouteEffects {};

// Lets a monster's behaviour graph decide every few seconds. It starts by itself, once the graph has loaded.
class NpcRouteInput : public IRouteInput {
 public:
  explicit NpcRouteInput(FieldMonsterView* owner);

  FieldMonsterView* owner() const override;
  void Enable(FieldMonsterView* mView) override;
  void Disable() override { Dispose(); }
  // Stops deciding, and drops a graph that is still on its way.
  void Dispose() { m_lifetime.Renew(); }

 private:
  void OnGraphLoaded(const std::shared_ptr<NpcCanvas>& graph);
  Routine DecideEvery(float seconds);
  void Process() const;

  Ref<FieldMonsterView> m_owner;
  std::shared_ptr<NpcCanvas> m_canvas;
  RoutineHandle m_updateLoop;
  Lifetime m_lifetime;
};

}  // namespace fk
