/*
 * Plays one clip on the nodes reached from a root. Advance moves the time, Pose writes the tracks'
 * values for it, and FireEvents calls the events passed on the way. Tracks are bound at the first
 * pose and kept as channels, one for each track in the same order, whereas a handler is looked up
 * whenever its event fires. Setting a property or firing an event can run code that moves this
 * player; m_hasJumped shows it, and the loops stop.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/schema.h"

namespace fk {
namespace {

using Numbers = AnimatedProperty::Numbers;

bool IsBool(std::string_view text) { return text == "true" || text == "false"; }

template <class T>
T Parsed(const FieldSource& source) {
  T value{};
  ParseField(value, source);
  return value;
}

// The entries beyond count are 0, and true and false become 1 and 0. A count of 0 gives zeros that
// go unused, as such keys are set from their text.
Numbers ParseNumbers(int count, const FieldSource& source) {
  if (count == 4) {
    const auto color = Parsed<Color>(source);
    return {color.r, color.g, color.b, color.a};
  }
  if (count == 2) {
    const auto vector = Parsed<Vec2>(source);
    return {vector.x, vector.y};
  }
  if (count == 1) return {IsBool(source.text) ? Parsed<bool>(source) : Parsed<float>(source)};
  return {};
}

}  // namespace

void ParseField(ClipPlayer& player, const FieldSource& source) {
  if (!source.isElement) source.Fail("must be written as an element");
  XmlElement element = source.element;
  player.m_name = element.Require("name");
  const std::string root = element.Get("node", "."), speed = element.Get("speed", "1"), asset = element.Get("asset");
  player.m_root = source.WithText(root).FindNode();
  ParseField(player.m_speed, source.WithText(speed));
  // Takes out the player's own attributes, since the clip's parser would fail on them. What
  // remains belongs to the clip.
  std::erase_if(element.attributes, [](const XmlElement::Attribute& attribute) {
    return attribute.name == "name" || attribute.name == "node" || attribute.name == "speed" ||
           attribute.name == "asset";
  });

  if (asset.empty()) {
    player.m_clip = AnimationClip::Parse(element);
  } else {
    // With an asset, tracks or attributes written here would have no effect, so they are refused.
    if (!element.attributes.empty() || !element.children.empty()) element.Fail("a shared clip cannot be added to");
    player.m_clip = Parsed<std::shared_ptr<AnimationClip>>(source.WithText(asset));
  }
  // Comes last because the starting point depends on the speed's direction and the clip's length.
  player.Rewind();
}

void ClipPlayer::SetTime(float seconds) {
  // A negative time, or NaN, becomes 0.
  m_time = seconds > 0 ? std::min(seconds, Length()) : 0;
  m_hasJumped = true;
  // No key has the index -1, so the next pose writes each track even if it holds the same key as
  // before.
  for (Channel& channel : m_channels) channel.heldKey = -1;
}

ClipPlayer::Channel ClipPlayer::BindTrack(const AnimationClip::Track& track) const {
  Node* node = m_root->Find(track.node);
  if (!node) track.place.Fail("there is no node " + track.node + " below " + m_root->Name());
  const std::optional<AnimatedProperty> property = AnimatedProperty::Find(*node, track.property);
  if (!property) track.place.Fail(node->Name() + " has no property " + track.property);

  // The first key decides for the whole track. A boolean has one number but is held from key to
  // key, as there is nothing halfway between true and false.
  Channel channel{*property, {}, property->NumberCount() > 0 && !IsBool(track.keys[0].value)};
  for (const AnimationClip::Key& key : track.keys) {
    channel.values.push_back(ParseNumbers(property->NumberCount(), {key.value, track.place}));
  }
  return channel;
}

Action ClipPlayer::BindEvent(const AnimationClip::TimedCall& event) const {
  Action handler = FindHandler(*m_root, event.call);
  if (!handler) event.place.Fail("there is no handler " + event.call);
  return handler;
}

void ClipPlayer::Validate() const {
  // The bindings are thrown away; they are made only so that a wrong name fails with its place in
  // the XML.
  for (const AnimationClip::Track& track : m_clip->tracks) BindTrack(track);
  for (const AnimationClip::TimedCall& event : m_clip->events) BindEvent(event);
}

void ClipPlayer::Sample(const AnimationClip::Track& track, Channel& channel) const {
  const auto& keys = track.keys;
  // The index of the first key after the time. With keys at 0, 1 and 2 and a time of 1.25, next is
  // 2 and progress is 0.25. That key is later than m_time and the one before is not, so the
  // division below is never by zero.
  const size_t next = std::ranges::upper_bound(keys, m_time, {}, &AnimationClip::Key::time) - keys.begin();
  if (channel.interpolates && next > 0 && next < keys.size() && keys[next].ease) {
    const float progress = (m_time - keys[next - 1].time) / (keys[next].time - keys[next - 1].time);
    const float eased = Evaluate(*keys[next].ease, progress);  // NOLINT(bugprone-unchecked-optional-access): checked
    Numbers value;
    for (size_t i = 0; i < value.size(); ++i)
      value[i] = Lerp(channel.values[next - 1][i], channel.values[next][i], eased);
    // Forgets the held key, so that the track writes it again when it next comes to rest there.
    channel.heldKey = -1;
    return channel.property.SetNumbers(value);
  }

  // Before the first key its value holds already, and after the last key the last value stays.
  const int held = std::max(static_cast<int>(next) - 1, 0);
  // A held value is written once and not in every frame.
  if (std::exchange(channel.heldKey, held) == held) return;
  if (channel.property.NumberCount() > 0) return channel.property.SetNumbers(channel.values[held]);
  channel.property.SetText(keys[held].value);
}

void ClipPlayer::Pose() {
  if (!m_root) return;
  const auto& tracks = m_clip->tracks;
  while (m_channels.size() < tracks.size()) m_channels.push_back(BindTrack(tracks[m_channels.size()]));
  // Advance clears the flag before it poses, but in a direct call it may be set already. The loop
  // therefore watches for a change, not for true.
  const bool hadJumped = m_hasJumped;
  for (size_t i = 0; i < tracks.size() && m_hasJumped == hadJumped; ++i) Sample(tracks[i], m_channels[i]);
}

void ClipPlayer::FireEvents(float from, bool includesFrom) {
  const auto& events = m_clip->events;
  const float to = m_time;
  for (size_t i = 0; i < events.size() && !m_hasJumped && m_root; ++i) {
    // The events are sorted by time, so playing backwards walks them from the last.
    const AnimationClip::TimedCall& event = events[to < from ? events.size() - 1 - i : i];
    const bool isPassed = event.time >= std::min(from, to) && event.time <= std::max(from, to);
    // Moving from 1 to 2 fires an event at 2 but not one at 1, which the frame that ended there
    // has fired. After a jump no frame has ended at the starting time, so an event right there
    // fires too.
    if (isPassed && (includesFrom || event.time != from)) BindEvent(event)();
  }
}

std::optional<float> ClipPlayer::Advance(float seconds) {
  const float from = m_time, unclamped = from + seconds * m_speed;
  // Cleared here so that, further down, the flag can only mean a jump made during this call.
  const bool startsHere = std::exchange(m_hasJumped, false);
  m_time = std::clamp(unclamped, 0.f, Length());
  // The comparison can be exact because clamp returns the bound itself. A player at speed 0 never
  // ends.
  const bool hasEnded = m_speed != 0 && m_time == (m_speed < 0 ? 0 : Length());
  // Turned back into unscaled seconds: at time 1.8 of 2, half a second at speed 2 reaches 2.8,
  // which leaves 0.8 / 2 = 0.4.
  const float leftOver = hasEnded ? (unclamped - m_time) / m_speed : 0;
  Pose();
  FireEvents(from, startsHere);
  // After a jump the end is not reported, so that the caller does not rewind or leave the position
  // just set.
  return hasEnded && !m_hasJumped ? std::optional(leftOver) : std::nullopt;
}

}  // namespace fk
