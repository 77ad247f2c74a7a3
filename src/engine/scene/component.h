#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

// In the body of a component or record that templates can fill in; see engine/scene/schema.h.
#define FK_TYPE(Class)              \
  friend struct ::fk::SchemaAccess; \
  static void Describe(::fk::Schema<Class>& schema)

namespace fk {

class Node;
template <class T>
class Schema;
struct SchemaAccess;

// A behaviour attached to a node. The node owns it; everything else holds a Ref.
class Component : public Lifetime {
  FK_TYPE(Component);

 public:
  // What the walk over the tree makes of a component when it draws or looks for what a finger hit.
  enum class Role : unsigned char { None, Panel, Camera, Drawable, Collider };

  Component() = default;
  virtual ~Component() = default;

  Node* GetNode() const { return m_node; }
  Role GetRole() const { return m_role; }
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Destroys this component and leaves its node.
  void DestroyComponent();

  // The first step runs inside this call. The routine stops for good when the node is deactivated or the component
  // destroyed; on an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  explicit Component(Role role) : m_role(role) {}

  // Once, when the fields are bound, on inactive nodes too; children before their parents.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first active frame.
  virtual void Start() {}
  // A component that does not override these is not called again.
  virtual void Update() { m_lifeCycle.updates = false; }
  virtual void LateUpdate() { m_lifeCycle.lateUpdates = false; }
  virtual void OnDisable() {}
  // Refs to what is being destroyed still work here.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // When content is checked: throws if the bound fields name something that does not exist.
  virtual void Validate() const {}

 private:
  friend class Node;
  friend class World;
  friend class Template;
  using Lifetime::End;
  using Lifetime::Renew;

  void RunHook(void (Component::*hook)());
  void RunCreate();
  void RunDestroy();
  void SyncEnabled();

  Node* m_node = nullptr;
  std::vector<RoutineHandle> m_hostedRoutines;
  Role m_role = Role::None;
  bool m_enabled = true;
  struct {
    bool created = false, running = false, started = false, listed = false, destroyed = false;
    bool updates = true, lateUpdates = true;
  } m_lifeCycle;
};

}  // namespace fk
