#pragma once

#include <utility>

namespace fk {

// The analyzer loses the holders' count across copies, and so takes a shared state for freed.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)

// Tells whether one span of a Lifetime still lasts. An empty token was never alive.
class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken& other) : m_state(other.m_state) {
    if (m_state) ++m_state->holders;
  }
  LifeToken(LifeToken&& other) noexcept : m_state(std::exchange(other.m_state, nullptr)) {}
  LifeToken& operator=(LifeToken other) noexcept {
    std::swap(m_state, other.m_state);
    return *this;
  }
  ~LifeToken() {
    if (m_state && --m_state->holders == 0) delete m_state;
  }

  bool IsAlive() const { return m_state && m_state->alive; }
  bool IsEmpty() const { return !m_state; }
  bool operator==(const LifeToken&) const = default;

 private:
  friend class Lifetime;
  struct State {
    int holders = 1;
    bool alive = true;
  };
  State* m_state = nullptr;
};

// What owns callbacks, tweens and routines: they do nothing once it has ended. Derive from it, or keep one as a member.
class Lifetime {
 public:
  Lifetime() { Renew(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { End(); }

  const LifeToken& Token() const { return m_token; }
  bool IsAlive() const { return m_token.IsAlive(); }
  void End() {
    if (m_token.m_state) m_token.m_state->alive = false;
  }
  // Drops everything that was bound so far, and starts a new span.
  void Renew() {
    End();
    m_token = {};
    m_token.m_state = new LifeToken::State;
  }

 private:
  LifeToken m_token;
};

// NOLINTEND(clang-analyzer-cplusplus.NewDelete)

// An owner as a parameter: `this`, a Lifetime member or a Ref.
class Owner {
 public:
  Owner(const Lifetime& lifetime) : m_token(lifetime.Token()) {}
  Owner(const Lifetime* lifetime) : m_token(lifetime ? lifetime->Token() : Ended()) {}
  Owner(const LifeToken& token) : m_token(token.IsEmpty() ? Ended() : token) {}
  template <class Handle>
    requires Handle::kIsRef
  Owner(const Handle& ref) : Owner(ref.Token()) {}

  const LifeToken& Token() const { return m_token; }

 private:
  static LifeToken Ended() { return Lifetime().Token(); }
  LifeToken m_token;
};

}  // namespace fk
