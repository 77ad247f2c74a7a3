#include "engine/scene/world.h"

#include "engine/assets/archive.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace fk {

World::World() : m_root(new Node("")) { m_root->m_isRoot = m_root->m_activeInHierarchy = true; }

void World::LoadPendingScene() {
  if (!m_nextScene) return;
  std::string name = std::move(*m_nextScene);
  m_nextScene.reset();
  const TemplatePtr scene = Resources::Load<Template>("scenes/" + name);
  if (!scene) return Log::Error("There is no scene " + name);

  for (Node* node : m_root->Children()) {
    if (!node->m_persistent) node->Destroy();
  }
  m_sceneName = std::move(name);
  Log::Guarded("scene change", onSceneChanged);
  scene->Instantiate();
  Log::Guarded("scene load", onSceneLoaded);
}

// The loops go by index, since hooks enable further components.
void World::Enlist(Component* component) {
  m_running.emplace_back(component);
  if (!component->m_lifeCycle.started) m_unstarted.emplace_back(component);
  if (component->m_lifeCycle.updates) m_updating.emplace_back(component);
  if (component->m_lifeCycle.lateUpdates) m_lateUpdating.emplace_back(component);
}

// A component that is listed but disabled stays in the list until it runs or leaves m_running.
void World::RunStart() {
  if (m_unstarted.empty()) return;
  for (size_t i = 0; i < m_unstarted.size(); ++i) {
    Component* component = m_unstarted[i];
    if (component && component->m_lifeCycle.running && !std::exchange(component->m_lifeCycle.started, true)) {
      component->RunHook(&Component::Start);
    }
  }
  std::erase_if(m_unstarted, [](const Ref<Component>& ref) {
    const Component* component = ref;
    return !component || component->m_lifeCycle.started;
  });
}

// Drops, as it goes, those that have left and those that turn out to have no such hook.
void World::RunOnStarted(std::vector<Ref<Component>>& list, void (Component::*hook)(), Wants wants) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component || !component->m_lifeCycle.listed || !wants(*component)) continue;
    if (component->m_lifeCycle.running && component->m_lifeCycle.started) {
      component->RunHook(hook);
      if (!wants(*component)) continue;
    }
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.resize(kept);
}

void World::RunUpdate() {
  RunOnStarted(m_updating, &Component::Update, [](const Component& c) { return c.m_lifeCycle.updates; });
}

void World::RunLateUpdate() {
  RunOnStarted(m_lateUpdating, &Component::LateUpdate, [](const Component& c) { return c.m_lifeCycle.lateUpdates; });
}

void World::NotifyPause(bool paused) {
  for (const Ref<Component>& component : std::vector(m_running)) {
    if (!component || !component->m_lifeCycle.running) continue;
    Log::Guarded(component->GetNode()->Path(), [&] { component->OnApplicationPause(paused); });
  }
}

void World::FreeDestroyed() {
  if (std::exchange(m_hasLeavers, false)) {
    std::erase_if(m_running, [](const Ref<Component>& ref) {
      Component* component = ref;
      return !component || !(component->m_lifeCycle.listed = component->m_lifeCycle.running);
    });
    // Those that left are listed again when they next run, and must not stand twice in a list then.
    const auto hasLeft = [](const Ref<Component>& ref) {
      const Component* component = ref;
      return !component || !component->m_lifeCycle.listed;
    };
    std::erase_if(m_unstarted, hasLeft);
    std::erase_if(m_updating, hasLeft);
    std::erase_if(m_lateUpdating, hasLeft);
  }
  // Destructors may destroy more.
  while (!m_deadNodes.empty() || !m_deadComponents.empty()) {
    std::exchange(m_deadComponents, {});
    std::exchange(m_deadNodes, {});
  }
}

// The scene goes before the managers that its components tell of their end.
void World::DestroyAll() {
  for (Node* node : m_root->Children()) {
    if (!node->m_persistent) node->Destroy();
  }
  while (m_root->ChildCount() > 0) m_root->Child(m_root->ChildCount() - 1)->Destroy();
  FreeDestroyed();
}

}  // namespace fk
