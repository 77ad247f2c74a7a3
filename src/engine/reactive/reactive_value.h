#pragma once

#include "engine/core/event.h"

namespace fk {

// A value that tells its subscribers what it is when they subscribe, and again whenever it changes.
template <class T>
class ReactiveValue {
 public:
  ReactiveValue(T value = T()) : m_value(std::move(value)) {}

  const T& Value() const { return m_value; }
  void SetValue(T value) {
    if (value == m_value) return;
    m_value = value;
    m_changed(value);
  }

  void Subscribe(Callback<void(const T&)> subscriber) {
    m_changed += subscriber;
    subscriber(T(m_value));
  }
  void Unsubscribe(Owner owner) { m_changed -= owner; }

 private:
  T m_value;
  Event<const T&> m_changed;
};

}  // namespace fk
