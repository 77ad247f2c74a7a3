#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace fk {

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

// A checked handle to a node, a component or another Lifetime. It turns into a null pointer once its target is
// destroyed, and throws if it is used then. T may be incomplete where the handle is only stored.
template <class T>
class Ref {
 public:
  static constexpr bool kIsRef = true;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target) {
    if (target) m_token = target->Lifetime::Token();
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return m_token.IsAlive() ? m_target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!m_token.IsAlive()) ThrowDeadRef(typeid(T*));
    return *m_target;
  }
  const LifeToken& Token() const { return m_token; }

 private:
  T* m_target = nullptr;
  LifeToken m_token;
};

}  // namespace fk
