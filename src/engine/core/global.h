#pragma once

namespace fk {

namespace detail {
void AtGlobalReset(void (*release)());
}

// The process's one T, made on first use. All process-wide state lives here, never in statics of its own.
template <class T>
T& Global() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::AtGlobalReset([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

// Destroys every Global, the youngest first. The engine does so when it shuts down, after the scene tree is gone.
void ResetGlobals();

}  // namespace fk
