#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/clip_player.h"

namespace fk {

// A state machine whose states are clips. Whenever it is enabled it begins in its first state, unless it was told to
// play another while it was not.
class Animator : public Animated {
  FK_TYPE(Animator);

 public:
  // Jumps to the start of a state and poses it at once; what was left of the old state fires no events. An unknown
  // name is logged and gives false.
  bool Play(std::string_view state);
  // The trigger stays set until a transition uses it, or the animator is disabled.
  void SetTrigger(const std::string& trigger) { m_triggers.insert(trigger); }
  void SetInteger(const std::string& parameter, int value) { m_integers[parameter] = value; }
  int GetInteger(const std::string& parameter) const;

  // Empty while there is none.
  std::string_view CurrentState() const;
  // Of the first state; nothing when there are no states.
  const AnimationClip* FirstClip() const { return m_states.empty() ? nullptr : &m_states[0].player.Clip(); }

 private:
  struct Transition {
    std::string to;
    std::string trigger;    // without one, the transition waits for the clip's end
    std::string parameter;  // if there is one, it must equal the value
    int value = 0;
  };
  struct State {
    ClipPlayer player;
    std::vector<Transition> transitions;
  };
  friend void ParseField(State& state, const FieldSource& source);
  static Transition ParseTransition(const XmlElement& element);

  void OnEnable() override;
  void OnDisable() override;
  void Validate() const override;
  void Advance(float seconds) override;
  void Enter(State* state);
  bool TakeTransition(bool isAtEnd);
  void PlayState(const std::string& state) { Play(state); }

  std::vector<State> m_states;
  State* m_current = nullptr;
  std::set<std::string> m_triggers;
  std::map<std::string, int> m_integers;
};

}  // namespace fk
