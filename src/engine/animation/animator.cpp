/*
 * Runs a state machine over clips. Advance plays the current state, takes a transition when one
 * applies, and hands the time left over to the next state within the same frame. Each change of
 * state goes through Enter, which rewinds the old player before the new one poses. m_current
 * points into m_states, so that list must not change while a state is current.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"

namespace fk {
namespace {

// Keeps a circle of states without length from hanging the frame.
constexpr int kMostStatesInAFrame = 16;

}  // namespace

Animator::Transition Animator::ParseTransition(const XmlElement& element) {
  Transition transition;
  transition.to = element.Require("to");
  for (const auto& [name, text] : element.attributes) {
    if (name == "trigger") {
      transition.trigger = text;
    } else if (name == "when") {
      // "mode=2" lets the transition be taken only while the integer mode is 2. An integer that
      // was never set counts as 0.
      const std::vector<std::string_view> sides = SplitWords(text, "= ");
      if (sides.size() != 2) element.Fail("a condition reads PARAMETER=NUMBER");
      transition.parameter = sides[0];
      ParseField(transition.value, {sides[1], element});
    } else if (name != "to") {
      element.Fail("a transition has no attribute " + name);
    }
  }
  return transition;
}

void ParseField(Animator::State& state, const FieldSource& source) {
  // One element describes both the state and its clip. The state's parts are taken out of a copy,
  // because the clip's parser fails on children and attributes that it does not know.
  XmlElement clip = source.element;
  for (const XmlElement& child : clip.children) {
    if (child.name == "transition") state.transitions.push_back(Animator::ParseTransition(child));
  }
  // Short for a transition without conditions, taken at the clip's end. It is added last, so the
  // transitions written out are tried before it.
  if (const std::string* next = clip.Find("next")) state.transitions.emplace_back().to = *next;
  std::erase_if(clip.children, [](const XmlElement& child) { return child.name == "transition"; });
  std::erase_if(clip.attributes, [](const XmlElement::Attribute& attribute) { return attribute.name == "next"; });
  ParseField(state.player, {source.text, clip, source.isElement, source.archive, source.node});
}

FK_COMPONENT(Animator, Component) {
  FK_PROPERTY("state", m_states);
  FK_HANDLERS(PlayState, SetTrigger);
}

bool Animator::Play(std::string_view state) {
  const auto found = std::ranges::find_if(m_states, [&](const State& each) { return each.player.Name() == state; });
  if (found == m_states.end()) {
    Log::Error(GetNode()->Path() + " has no animator state " + std::string(state));
    return false;
  }
  Enter(&*found);
  return true;
}

int Animator::GetInteger(const std::string& parameter) const {
  const auto found = m_integers.find(parameter);
  return found == m_integers.end() ? 0 : found->second;
}

std::string_view Animator::CurrentState() const {
  return m_current ? std::string_view(m_current->player.Name()) : std::string_view();
}

// A state is rewound as it is left, which also ends the events that it may be firing.
void Animator::Enter(State* state) {
  if (m_current) m_current->player.Rewind();
  m_current = state;
  if (state) state->player.Pose();
}

void Animator::OnEnable() {
  if (!m_current && !m_states.empty()) Enter(&m_states[0]);
}

void Animator::OnDisable() {
  Enter(nullptr);
  // The integers are kept, unlike the triggers and the state.
  m_triggers.clear();
}

bool Animator::TakeTransition(bool isAtEnd) {
  // The first transition that applies wins. The parameter is tested before the trigger is erased,
  // so a transition whose condition fails does not use the trigger up.
  for (const Transition& transition : m_current->transitions) {
    if (!transition.parameter.empty() && GetInteger(transition.parameter) != transition.value) continue;
    if (transition.trigger.empty() ? isAtEnd : m_triggers.erase(transition.trigger) > 0) return Play(transition.to);
  }
  return false;
}

void Animator::Advance(float seconds) {
  for (int step = 0; step < kMostStatesInAFrame && m_current; ++step) {
    if (TakeTransition(false)) continue;
    const std::optional<float> leftOver = m_current->player.Advance(seconds);
    // Nothing comes back while the clip goes on, and also when one of its events has changed the
    // state or disabled the animator. Returning here keeps m_current from being used when it may
    // be null.
    if (!leftOver) return;
    // With a frame of 0.5 seconds and 0.2 left in the clip, the next state starts 0.3 seconds in.
    seconds = *leftOver;
    // This also looks at the triggers again, as the clip's events may have set one.
    if (TakeTransition(true)) continue;
    // A clip that does not loop stays at its end and is found ended again in each later frame, so
    // a transition whose parameter matches only later is still taken. A loop without length would
    // use up no time.
    if (!m_current->player.Clip().loops || m_current->player.Length() == 0) return;
    m_current->player.Rewind();
  }
}

void Animator::Validate() const {
  for (const State& state : m_states) {
    state.player.Validate();
    // A wrong target is found here rather than when the transition is taken, where Play would only
    // log it.
    for (const Transition& transition : state.transitions) {
      if (std::ranges::none_of(m_states, [&](const State& each) { return each.player.Name() == transition.to; })) {
        throw ContentError("there is no state " + transition.to);
      }
    }
  }
}

}  // namespace fk
