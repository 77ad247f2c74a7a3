/*
 * Moves a component through its life: created, enabled, disabled and destroyed, with the routines
 * that it hosts. The flags in m_lifeCycle record how far it has come, and SyncEnabled compares
 * them with the node's state to decide whether OnEnable or OnDisable is due. Those two hooks,
 * OnCreate and OnDestroy go through RunHook, which logs an exception instead of letting it out.
 */
#include "engine/scene/component.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace fk {

FK_COMPONENT(Component, Component) { FK_PROPERTY("enabled", SetEnabled); }

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  SyncEnabled();
}

bool Component::IsActiveAndEnabled() const {
  return m_enabled && !m_lifeCycle.destroyed && m_node->IsActiveInHierarchy();
}

void Component::DestroyComponent() {
  if (m_lifeCycle.destroyed) return;
  RunDestroy();
  End();
  m_node->Release(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (m_lifeCycle.destroyed || !m_node->IsActiveInHierarchy()) {
    Log::Info("No routine starts on the inactive " + m_node->Path());
    return {};
  }
  auto& scheduler = Global<RoutineScheduler>();
  const RoutineHandle handle = scheduler.Add(Token(), m_node, std::move(routine));
  // Handles of finished routines are dropped here, so the list does not grow with every start. The
  // new one is listed before its first step, so that StopAllRoutines finds it even when called
  // from inside that step.
  std::erase_if(m_hostedRoutines, [](const RoutineHandle& hosted) { return !hosted.IsRunning(); });
  m_hostedRoutines.push_back(handle);
  scheduler.RunFirstStep(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(m_hostedRoutines, {})) routine.Stop();
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    Log::Escaped(TypeName(typeid(*this)) + " of " + m_node->Path());
  }
}

void Component::RunCreate() {
  if (m_lifeCycle.created || m_lifeCycle.destroyed) return;
  RunHook(&Component::OnCreate);
  // Set only after the hook, so that enabling or disabling inside OnCreate does not run OnEnable
  // early. The caller syncs afterwards.
  m_lifeCycle.created = true;
}

void Component::RunDestroy() {
  // The flag goes up first: a second call returns at once, and SyncEnabled below sees an inactive
  // component and runs OnDisable before OnDestroy.
  if (std::exchange(m_lifeCycle.destroyed, true)) return;
  StopAllRoutines();
  SyncEnabled();
  if (m_lifeCycle.created) RunHook(&Component::OnDestroy);
}

void Component::SyncEnabled() {
  const bool running = m_lifeCycle.created && IsActiveAndEnabled();
  // The new state is stored before the hook runs, so a hook that changes it again is compared with
  // the right value.
  if (std::exchange(m_lifeCycle.running, running) == running) return;
  if (running && !std::exchange(m_lifeCycle.listed, true)) Global<World>().Enlist(this);
  if (!running && m_lifeCycle.listed) Global<World>().m_hasLeavers = true;
  RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace fk
