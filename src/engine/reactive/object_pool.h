#pragma once

#include <algorithm>
#include <deque>

#include "engine/scene/node.h"

namespace fk {

// Recycles components of type T, the earliest returned first. The scene tree still owns them.
template <class T>
class ObjectPool {
 public:
  virtual ~ObjectPool() = default;

  T* Rent() {
    T* instance = nullptr;
    for (; !instance && !m_kept.empty(); m_kept.pop_front()) instance = m_kept.front();
    if (!instance) instance = CreateInstance();
    if (instance) OnBeforeRent(instance);
    return instance;
  }

  // Returning what the pool already holds changes nothing.
  void Return(T* instance) {
    if (!instance || Holds(instance)) return;
    OnBeforeReturn(instance);
    if (!Holds(instance)) m_kept.emplace_back(instance);
  }

  bool Holds(const T* instance) const { return std::ranges::find(m_kept, instance, &Ref<T>::Get) != m_kept.end(); }
  int Count() const { return static_cast<int>(m_kept.size()); }

 protected:
  virtual T* CreateInstance() = 0;
  virtual void OnBeforeRent(T* instance) { instance->GetNode()->SetActive(true); }
  virtual void OnBeforeReturn(T* instance) { instance->GetNode()->SetActive(false); }

 private:
  std::deque<Ref<T>> m_kept;
};

}  // namespace fk
