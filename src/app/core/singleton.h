#pragma once

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace fk {

// The base of a plain object that exists once, from its first use until the process ends.
template <class T>
class Singleton : public Lifetime {
 public:
  static T* instance() { return &Global<T>(); }
  // `instance()->Create()` only makes sure that the instance exists.
  void Create() {}
};

namespace detail {

template <class T>
T* FindOrCreateComponent() {
  T* found = Global<World>().Find<T>();
  return found ? found : Node::Create("_" + TypeName(typeid(T)))->Add<T>();
}

}  // namespace detail

// The base of a component that exists once and survives scene changes.
template <class T>
class MonoSingleton : public Component {
 public:
  // Null once the instance has been destroyed, which happens when the application ends.
  static T* instance() {
    Slot& slot = Global<Slot>();
    if (slot.instance.Token().IsEmpty()) {
      slot.instance = detail::FindOrCreateComponent<T>();
      slot.instance->GetNode()->MakePersistent();
    }
    return slot.isBeingDestroyed ? nullptr : slot.instance.Get();
  }
  static bool isInit() { return Global<Slot>().instance && !Global<Slot>().isBeingDestroyed; }
  void Create() {}

 protected:
  // An override calls this first.
  void OnDestroy() override {
    Slot& slot = Global<Slot>();
    if (slot.instance.Get() == this) slot.isBeingDestroyed = true;
  }

 private:
  struct Slot {
    Ref<T> instance;
    bool isBeingDestroyed = false;
  };
};

// The base of a component that exists once in a scene, and dies with it.
template <class T>
class MonoSceneSingleton : public Component {
 public:
  // The scene's own component, or else a bare one.
  static T* instance() {
    Ref<T>& instance = Global<Slot>().instance;
    if (!instance) instance = detail::FindOrCreateComponent<T>();
    return instance;
  }
  static bool IsInstantiated() { return Global<Slot>().instance; }
  void Create() {}

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace fk
