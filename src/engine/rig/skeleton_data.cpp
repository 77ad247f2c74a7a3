/*
 * Reads a rig from XML into bones, slots and animations, then ties its slots to the pictures of an
 * atlas. Parse goes through the elements once, in document order, and turns bone names into
 * indices as it meets them, so a bone has to stand before whatever refers to it. Load adds the
 * sprites that drawing needs. Malformed content is reported through Fail on the element concerned,
 * and the readers count on that call not returning.
 */
#include "engine/rig/skeleton_data.h"

#include <fmt/core.h>

#include "engine/assets/archive.h"
#include "engine/core/strings.h"

namespace fk {
namespace {

using Property = BoneTrack::Property;
using Approach = BoneTrack::Approach;

// AnimationState divides by the duration to count passes, so it must be above zero; this floor
// also limits how many passes one step can run through.
constexpr float kShortestAnimation = 0.01f;

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"move", Property::Move}, {"rotate", Property::Rotate}, {"scale", Property::Scale}, {"alpha", Property::Alpha}};
constexpr std::pair<std::string_view, Approach> kApproaches[] = {{"smooth", Approach::Smooth},
                                                                 {"linear", Approach::Linear},
                                                                 {"in", Approach::In},
                                                                 {"out", Approach::Out},
                                                                 {"step", Approach::Step}};

// Looks a word up in a table whose length is deduced from the argument. The function has no value
// to return after Fail, which therefore must not come back.
template <class Value, size_t Count>
Value Choose(const XmlElement& at, std::string_view word, const std::pair<std::string_view, Value> (&choices)[Count]) {
  for (const auto& [name, value] : choices) {
    if (name == word) return value;
  }
  at.Fail(fmt::format("\"{}\" is unknown", word));
}

float ReadNumber(const XmlElement& at, std::string_view text) {
  const std::optional<float> number = ToNumber<float>(text);
  // Infinity and NaN are refused as well as text that does not parse, because they would slip
  // through the comparisons made on times and lengths later.
  if (!number || !std::isfinite(*number)) at.Fail(fmt::format("\"{}\" is not a number", text));
  return *number;
}

Vec2 ReadPoint(const XmlElement& at, std::string_view text) {
  const std::vector<std::string_view> numbers = SplitWords(text, ",");
  if (numbers.size() != 2) at.Fail(fmt::format("\"{}\" is not X,Y", text));
  return {ReadNumber(at, numbers[0]), ReadNumber(at, numbers[1])};
}

// Searches just the bones read so far. A parent's index is therefore always lower than its
// child's, and bones can be worked through from front to back. Of two bones with the same name,
// the first is found.
int ReadBone(const XmlElement& element, std::string_view attribute, const SkeletonData& data) {
  const std::string& name = element.Require(attribute);
  const auto bone = std::ranges::find(data.bones, name, &SkeletonData::Bone::name);
  if (bone == data.bones.end()) element.Fail(fmt::format("no bone \"{}\" comes before this", name));
  return static_cast<int>(bone - data.bones.begin());
}

BoneTrack ReadTrack(const XmlElement& element, const SkeletonData& data) {
  BoneTrack track;
  // The element's own name selects the property, so an unknown element inside an animation fails
  // here.
  track.property = Choose(element, element.name, kProperties);
  track.bone = ReadBone(element, "bone", data);
  track.repeat = ReadNumber(element, element.Get("repeat", "0"));
  const bool takesPoints = track.property == Property::Move || track.property == Property::Scale;
  // For an alpha track, "0 1; 0.5 0 linear" gives two keys: 1 at the start and 0 at half a second,
  // approached evenly, so that it is 0.5 at 0.25 s.
  for (const std::string_view text : SplitWords(element.Require("keys"), ";")) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.size() != 2 && words.size() != 3) element.Fail("a key is a time, a value and perhaps an approach");
    // Rotate and Alpha take a single number, and BoneTrack::Apply reads it back from x.
    const BoneTrack::Key key{.time = ReadNumber(element, words[0]),
                             .value = takesPoints ? ReadPoint(element, words[1]) : Vec2(ReadNumber(element, words[1])),
                             .approach = words.size() == 3 ? Choose(element, words[2], kApproaches) : Approach::Smooth};
    // Equal times are allowed and make a jump: from that moment on, sampling starts from the later
    // of the two keys.
    if (!track.keys.empty() && key.time < track.keys.back().time) element.Fail("the keys are out of order");
    track.keys.push_back(key);
  }
  // Sampling reads a key without asking whether there is one, so an empty track must not get past
  // this point.
  if (track.keys.empty()) element.Fail("a track needs a key");
  return track;
}

RigAnimation ReadAnimation(const XmlElement& element, const SkeletonData& data) {
  RigAnimation animation;
  animation.name = element.Require("name");
  animation.duration = ReadNumber(element, element.Require("length"));
  if (animation.duration < kShortestAnimation) element.Fail("the animation is too short");
  for (const XmlElement& child : element.children) {
    if (child.name != "event") {
      animation.tracks.push_back(ReadTrack(child, data));
      continue;
    }
    const float time = ReadNumber(child, child.Require("time"));
    // Both ends are allowed. An event at exactly the length fires together with the end of the
    // pass, just before onComplete.
    if (time < 0 || time > animation.duration) child.Fail("the event lies outside its animation");
    animation.events.push_back({child.Require("name"), time});
  }
  // Events may stand in the file in any order, but playback reports them in list order. The stable
  // sort keeps those at the same time as they were written.
  std::ranges::stable_sort(animation.events, {}, &RigEvent::time);
  return animation;
}

}  // namespace

// The slots have no sprites yet when this returns, so the result cannot be drawn until Load has
// filled them in.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const XmlElement& rig) {
  auto data = std::make_shared<SkeletonData>();
  for (const XmlElement& element : rig.children) {
    if (element.name == "bone") {
      // The parent is looked up before the new bone is added, so a bone cannot name itself as its
      // parent.
      data->bones.push_back(
          {.name = element.Require("name"),
           .parent = element.Find("parent") ? std::optional(ReadBone(element, "parent", *data)) : std::nullopt,
           .pivot = ReadPoint(element, element.Get("pivot", "0,0")),
           .alpha = ReadNumber(element, element.Get("alpha", "1"))});
    } else if (element.name == "slot") {
      const Vec2 min = ReadPoint(element, element.Require("min"));
      const Vec2 max = ReadPoint(element, element.Require("max"));
      data->slots.push_back({.name = element.Require("name"),
                             .bone = ReadBone(element, "bone", *data),
                             .area = {min.x, min.y, max.x, max.y},
                             .additive = element.Get("blend") == "additive"});
    } else if (element.name == "animation") {
      data->animations.push_back(ReadAnimation(element, *data));
    } else {
      element.Fail(fmt::format("a rig holds no <{}>", element.name));
    }
  }
  return data;
}

// A missing rig file gives null, whereas a missing atlas fails at the first slot; a rig without
// slots loads even with no atlas.
std::shared_ptr<SkeletonData> SkeletonData::Load(Archive& archive, const std::string& name) {
  const std::optional<XmlElement> rig = archive.ReadXml(name + ".rig");
  if (!rig) return nullptr;
  const SkeletonDataPtr data = Parse(*rig);
  data->atlas = archive.Load<Atlas>(name + "_parts");
  // A field of many kinds of monster then takes few batches.
  if (data->atlas) data->atlas->ShareSmallPages();
  for (Slot& slot : data->slots) {
    slot.sprite = data->atlas ? data->atlas->Find(slot.name) : nullptr;
    if (!slot.sprite) rig->Fail(fmt::format("the part \"{}\" has no picture", slot.name));
  }
  return data;
}

// The result points into `animations`, so it holds only while that list is unchanged and the data
// is alive; MakeEntry shares ownership of the data for this reason.
const RigAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &RigAnimation::name);
  return found == animations.end() ? nullptr : &*found;
}

}  // namespace fk
