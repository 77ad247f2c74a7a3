/*
 * Keeps the process-wide index of described types and turns text from XML into field values and
 * event handlers. Registration stores each TypeInfo under both its C++ type and its name.
 * BindFields then takes an element's attributes and children, looks up each field through the type
 * and its bases, and lets the field's parse function read the text, usually by a ParseField
 * overload below. Node and handler references are resolved by climbing from the node that is being
 * bound. Bad input ends in Fail, which does not return.
 */
#include "engine/scene/schema.h"

#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

#include "engine/core/global.h"

namespace fk {
namespace {

// Filled before main and constant from then on.
struct Types {
  // Components register from static initialisers in many .cpp files, whose order is not fixed, so
  // the table is made on first use.
  static Types& All() {
    static Types types;
    return types;
  }
  std::unordered_map<std::type_index, TypeInfo> byType;
  // Both the keys and the pointers refer into byType, which works because an unordered_map does
  // not move its elements when it grows.
  std::map<std::string_view, const TypeInfo*> byName;
};

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  unsigned digits = 0;
  if (std::from_chars(text.data() + 1, text.data() + text.size(), digits, 16).ptr != text.data() + text.size())
    return {};
  // Six digits get an opaque alpha: "#FF8000" reads as 0xFF8000 and becomes 0xFF8000FF. Eight
  // digits already carry theirs.
  return Color::FromRgba(text.size() == 7 ? digits << 8 | 0xFF : digits);
}

struct Palette {
  Palette() {
    const std::optional<XmlElement> root = Resources::BuiltIn().ReadXml("palette.xml");
    if (!root) return;
    for (const XmlElement& entry : root->children) {
      const std::optional<Color> color = ParseHexColor(entry.Require("value"));
      if (!color) entry.Fail("not a colour");
      colors[entry.Require("name")] = *color;
    }
  }
  std::optional<Color> Find(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
  }
  std::map<std::string, Color, std::less<>> colors;
};

// Tries each level from the node upwards, what lies below it before its own name, so the nearest
// match wins. A null node gives null.
Node* FindNear(Node* node, std::string_view path) {
  for (; node; node = node->Parent()) {
    if (Node* found = node->Find(path)) return found;
    if (node->Name() == path) return node;
  }
  return nullptr;
}

}  // namespace

void detail::RegisterType(const std::type_info& type, TypeInfo info) {
  const TypeInfo& stored = Types::All().byType[type] = std::move(info);
  Types::All().byName[stored.name] = &stored;
}

const TypeInfo* TypeInfo::Named(std::string_view name) {
  const auto found = Types::All().byName.find(name);
  return found == Types::All().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Of(const std::type_info& type) {
  const auto found = Types::All().byType.find(type);
  return found == Types::All().byType.end() ? nullptr : &found->second;
}

// The type's own fields come first, so a derived field hides a base's field of the same name. A
// type without a base ends the climb.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  if (const auto found = fields.find(field); found != fields.end()) return &found->second;
  if (!base) return nullptr;
  // A base without a description of its own, such as a singleton's, adds nothing to Component.
  const TypeInfo* inherited = Of(*base);
  return (inherited ? inherited : Of(typeid(Component)))->FindField(field);
}

TypeInfo::Handler TypeInfo::FindHandler(std::string_view handler) const {
  if (const auto found = handlers.find(handler); found != handlers.end()) return found->second;
  const TypeInfo* inherited = base ? Of(*base) : nullptr;
  return inherited ? inherited->FindHandler(handler) : nullptr;
}

void TypeInfo::BindFields(void* object, const FieldSource& source) const {
  const auto bind = [&](std::string_view fieldName, const FieldSource& from) {
    const FieldInfo* field = FindField(fieldName);
    if (!field) from.element.Fail(fmt::format("{} has no field {}", name, fieldName));
    field->parse(object, from);
  };
  // Attributes go before children, so a list written as items="a b" is cleared and filled with
  // two, and a child named items then adds a third.
  for (const auto& attribute : source.element.attributes) bind(attribute.name, source.WithText(attribute.value));
  for (const XmlElement& child : source.element.children) {
    bind(child.name, {child.text, child, true, source.archive, source.node});
  }
}

// For "Door:Open(3)" the argument "3" is cut off first, then "Door" picks the node where the
// search starts and "Open" is looked up from there upwards. Cutting the argument first keeps a
// colon inside it from being taken for a path. A path that names no node skips the loop and gives
// an empty Action.
Action FindHandler(Node& node, std::string_view call) {
  std::string argument;
  if (const size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
    argument = call.substr(open + 1, call.size() - open - 2);
    call = call.substr(0, open);
  }
  Node* from = &node;
  if (const size_t colon = call.find(':'); colon != call.npos) {
    from = FindNear(from, call.substr(0, colon));
    call.remove_prefix(colon + 1);
  }
  for (; from; from = from->Parent()) {
    for (const auto& component : from->Components()) {
      const TypeInfo* type = TypeInfo::Of(*component);
      if (const TypeInfo::Handler handler = type ? type->FindHandler(call) : nullptr) {
        // The argument is captured as a string of its own, since call only views the source text.
        // The handler parses it at each call, so a malformed argument shows up when the event
        // fires and not while binding.
        return Bind(component.get(), [target = component.get(), handler, argument] { handler(*target, argument); });
      }
    }
  }
  return {};
}

void FieldSource::Fail(std::string_view reason) const { element.Fail(fmt::format("\"{}\" {}", text, reason)); }

Node* FieldSource::FindNode() const {
  Node* found = FindNear(node, Trim(text));
  if (!found) Fail("names no node");
  return found;
}

void ParseField(bool& value, const FieldSource& source) {
  if (source.text != "true" && source.text != "false") source.Fail("is neither true nor false");
  value = source.text == "true";
}

void ParseField(std::string& value, const FieldSource& source) { value = source.text; }

// "2,3" gives x 2 and y 3. Without a comma, substr up to npos yields the whole text, so "2" sets
// both.
void ParseField(Vec2& value, const FieldSource& source) {
  const size_t comma = source.text.find(',');
  ParseField(value.x, source.WithText(source.text.substr(0, comma)));
  ParseField(value.y, source.WithText(comma == source.text.npos ? source.text : source.text.substr(comma + 1)));
}

void ParseField(Color& value, const FieldSource& source) {
  const size_t slash = source.text.find('/');
  const std::string_view name = source.text.substr(0, slash);
  const std::optional<Color> color = name.starts_with('#') ? ParseHexColor(name) : Global<Palette>().Find(name);
  if (!color) source.Fail("is not a colour");
  value = *color;
  // Runs after the colour is assigned, so that the alpha after the slash replaces the one from the
  // palette or the hex digits.
  if (slash != source.text.npos) ParseField(value.a, source.WithText(source.text.substr(slash + 1)));
}

void ParseField(Ref<Node>& value, const FieldSource& source) { value = source.FindNode(); }

// Adds to the handlers already in the event. As blanks separate the calls, an argument cannot
// contain one: "Say(a b)" would be split into "Say(a" and "b)". Without a node, any call fails.
void ParseField(Event<>& value, const FieldSource& source) {
  for (const std::string_view call : SplitWords(source.text)) {
    const Action handler = source.node ? FindHandler(*source.node, call) : Action();
    if (!handler) source.WithText(call).Fail("names no handler");
    value += handler;
  }
}

Color PaletteColor(std::string_view name) { return Global<Palette>().Find(name).value_or(Color::White()); }

}  // namespace fk
