#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace fk {

// A function together with its owner; what Bind and Unowned return.
template <class F>
struct Bound {
  LifeToken owner;
  F function;
};

// Makes a callback that does nothing once the owner is gone.
template <class F>
  requires(!std::is_member_function_pointer_v<F>)
Bound<F> Bind(Owner owner, F function) {
  return {owner.Token(), std::move(function)};
}

template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
auto Bind(T* owner, Method method) {
  return Bind(owner, [owner, method](auto&&... args) -> std::invoke_result_t<Method, T*, decltype(args)...> {
    return (owner->*method)(std::forward<decltype(args)>(args)...);
  });
}

// For a function that captures only values, shared state and Refs.
template <class F>
Bound<F> Unowned(F function) {
  return {{}, std::move(function)};
}

template <class Signature>
class Callback;

// A stored function that names its owner. Calling one that is empty, or whose owner is gone, returns R().
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class F>
    requires std::is_invocable_r_v<R, F&, Args...>
  Callback(Bound<F> bound) : m_owner(std::move(bound.owner)), m_call(&Call<F>) {
    m_function = std::shared_ptr<void>(static_cast<void*>(new F(std::move(bound.function))), &Free<F>);
  }
  // Only what captures nothing can do without Bind or Unowned.
  template <class F>
    requires((std::is_empty_v<F> || std::is_pointer_v<F>) && std::is_invocable_r_v<R, F&, Args...>)
  Callback(F function) : Callback(Unowned(function)) {}

  explicit operator bool() const { return m_function && (m_owner.IsEmpty() || m_owner.IsAlive()); }
  const LifeToken& OwnerToken() const { return m_owner; }

  R operator()(Args... args) const {
    if (!*this) return R();
    const std::shared_ptr<void> running = m_function;  // The function may overwrite this callback.
    return m_call(running.get(), std::forward<Args>(args)...);
  }

 private:
  template <class F>
  static R Call(void* function, Args... args) {
    return static_cast<R>((*static_cast<F*>(function))(std::forward<Args>(args)...));
  }
  template <class F>
  static void Free(void* function) {
    delete static_cast<F*>(function);
  }

  LifeToken m_owner;
  R (*m_call)(void*, Args...) = nullptr;
  std::shared_ptr<void> m_function;
};

using Action = Callback<void()>;

}  // namespace fk
