#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace fk {

// The scene tree and the current scene. Reached as Global<World>().
class World {
 public:
  World();

  // The nameless node above all top nodes.
  Node* Root() const { return m_root.get(); }
  // The first component of that type anywhere, active or not.
  template <class T>
  T* Find() const {
    return m_root->GetInChildren<T>();
  }

  // At the start of the next frame, replaces every node that is not persistent by the template "scenes/NAME".
  void LoadScene(std::string name) { m_nextScene = std::move(name); }
  const std::string& SceneName() const { return m_sceneName; }

  // The old scene is gone, and the new one not yet there.
  Event<> onSceneChanged;
  // The new scene's components are created and enabled, but not started.
  Event<> onSceneLoaded;
  // The start of each frame: where finished requests are delivered.
  Event<> onPoll;
  // With the tweens, between the routines and LateUpdate: where clips, rigs and particles advance.
  Event<> onAnimate;

  // The frame loop's steps.
  void LoadPendingScene();
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  void FreeDestroyed();
  void NotifyPause(bool paused);
  void DestroyAll();

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component* component);
  void Bury(std::unique_ptr<Node> node) { m_deadNodes.push_back(std::move(node)); }
  void Bury(std::unique_ptr<Component> component) { m_deadComponents.push_back(std::move(component)); }
  using Wants = bool (*)(const Component&);
  static void RunOnStarted(std::vector<Ref<Component>>& list, void (Component::*hook)(), Wants wants);

  std::unique_ptr<Node> m_root;
  std::vector<Ref<Component>> m_running;
  // Those of m_running that have not started yet, so that a frame does not walk every component to find them.
  std::vector<Ref<Component>> m_unstarted;
  // Those of m_running whose type has hooks of this kind.
  std::vector<Ref<Component>> m_updating;
  std::vector<Ref<Component>> m_lateUpdating;
  // Whether a component has stopped running since m_running was last tidied.
  bool m_hasLeavers = false;
  std::vector<std::unique_ptr<Node>> m_deadNodes;
  std::vector<std::unique_ptr<Component>> m_deadComponents;
  std::string m_sceneName;
  std::optional<std::string> m_nextScene;
};

}  // namespace fk
