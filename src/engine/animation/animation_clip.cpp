/*
 * Turns XML into an AnimationClip. Parse reads the child elements first, then the clip's own
 * attributes, and last stretches the length to cover the keys and events. Unknown elements and
 * attributes of a clip fail rather than being ignored. Tracks and events keep their place in the
 * XML, because the nodes, properties and handlers they name are looked up only when a player binds
 * them.
 */
#include "engine/animation/animation_clip.h"

#include "engine/scene/schema.h"

namespace fk {
namespace {

float ParseTime(const FieldSource& source) {
  float time = 0;
  ParseField(time, source);
  if (!std::isfinite(time) || time < 0) source.Fail("is not a time");
  return time;
}

// "TIME: VALUE EASE", where the time and the ease may be left out.
AnimationClip::Key ParseKey(const FieldSource& source) {
  AnimationClip::Key key;
  std::string_view text = source.text;
  if (const size_t colon = text.find(':'); colon != text.npos) {
    key.time = ParseTime(source.WithText(text.substr(0, colon)));
    text.remove_prefix(colon + 1);
  }
  // The value has to be a single word, as a second one is read as the ease. "0.5: 10 Step" gives a
  // key at 0.5 with the value 10 that is jumped to.
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.empty() || words.size() > 2) source.Fail("is not a key");
  key.value = words[0];
  if (words.size() == 2) {
    key.ease = EnumFromName<Ease>(words[1]);
    if (!key.ease && words[1] != "Step") source.WithText(words[1]).Fail("is no ease");
  }
  return key;
}

// Copies the file and the line only, so that a track does not carry its element's children and
// attributes along.
XmlElement PlaceOf(const XmlElement& element) {
  XmlElement place;
  place.file = element.file;
  place.line = element.line;
  return place;
}

void ParseTracks(const XmlElement& element, std::vector<AnimationClip::Track>& tracks) {
  // Each attribute but node becomes a track of its own. With x as "0; 1: 10" and y as "5", the
  // element gives two tracks: x with keys at 0 and 1, and y with one key at 0.
  for (const auto& [property, text] : element.attributes) {
    if (property == "node") continue;
    const FieldSource source{text, element};
    AnimationClip::Track track{element.Get("node", "."), property, {}, PlaceOf(element)};
    for (const std::string_view key : SplitWords(Trim(text), ";")) track.keys.push_back(ParseKey(source.WithText(key)));
    if (track.keys.empty()) source.Fail("has no keys");
    // Keys may share a time, which makes the value jump there to the last of them.
    if (!std::ranges::is_sorted(track.keys, {}, &AnimationClip::Key::time)) source.Fail("goes back in time");
    tracks.push_back(std::move(track));
  }
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Load(Archive& archive, const std::string& name) {
  const std::optional<XmlElement> root = archive.ReadXml(name + ".xml");
  return root ? Parse(*root) : nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const XmlElement& element) {
  auto clip = std::make_shared<AnimationClip>();
  for (const XmlElement& child : element.children) {
    if (child.name == "track") {
      ParseTracks(child, clip->tracks);
    } else if (child.name == "event") {
      clip->events.push_back({ParseTime({child.Require("time"), child}), child.Require("call"), PlaceOf(child)});
    } else {
      child.Fail("a clip holds no <" + child.name + ">");
    }
  }
  // Stable, so that events at the same time keep their order in the XML. The length below relies
  // on the last event being the latest.
  std::ranges::stable_sort(clip->events, {}, &TimedCall::time);

  for (const auto& [name, text] : element.attributes) {
    if (name == "length") {
      clip->length = ParseTime({text, element});
    } else if (name == "loop") {
      ParseField(clip->loops, {text, element});
    } else {
      element.Fail("a clip has no attribute " + name);
    }
  }
  // The length attribute can add a pause at the end but cannot cut the clip: a length of 1 with a
  // last key at 1.5 becomes 1.5.
  for (const Track& track : clip->tracks) clip->length = std::max(clip->length, track.keys.back().time);
  if (!clip->events.empty()) clip->length = std::max(clip->length, clip->events.back().time);
  return clip;
}

}  // namespace fk
