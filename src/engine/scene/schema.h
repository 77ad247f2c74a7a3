#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"

// How templates and clips reach a type's fields and handlers. In the class: `FK_TYPE(Door);`. In its .cpp file:
//
//   FK_COMPONENT(Door, Component) {
//     FK_FIELDS(m_label, m_speed);
//     FK_PROPERTY("open", SetOpen);
//     FK_HANDLERS(OnClickKnock);
//   }
//
// The second name is the nearest base that is described itself. A plain struct uses FK_RECORD(Name) instead.
#define FK_COMPONENT(Class, Base)                                                                         \
  [[maybe_unused]] static const bool k##Class##Registered = ::fk::RegisterComponent<Class, Base>(#Class); \
  FK_RECORD(Class)
#define FK_RECORD(Class) void Class::Describe([[maybe_unused]] ::fk::Schema<Class>& schema)
#define FK_FIELDS(...) FK_EACH(FK_ONE_FIELD, __VA_ARGS__)
#define FK_HANDLERS(...) FK_EACH(FK_ONE_HANDLER, __VA_ARGS__)
// A field under another name, or a setter.
// NOLINTNEXTLINE(bugprone-macro-parentheses): a member's name, which parentheses would break
#define FK_PROPERTY(name, member) schema.Field<&FK_SELF::member>(name)

#define FK_SELF std::remove_reference_t<decltype(schema)>::Type
#define FK_ONE_FIELD(member) FK_PROPERTY(#member, member);
#define FK_ONE_HANDLER(method) schema.Handler<&FK_SELF::method>(#method);
#define FK_EACH(macro, ...) FK_RESCAN(FK_RESCAN(FK_RESCAN(FK_RESCAN(FK_EACH_STEP(macro, __VA_ARGS__)))))
#define FK_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(FK_EACH_AGAIN FK_PARENS(macro, __VA_ARGS__))
#define FK_EACH_AGAIN() FK_EACH_STEP
#define FK_PARENS ()
#define FK_RESCAN(...) FK_RESCAN3(FK_RESCAN3(FK_RESCAN3(__VA_ARGS__)))
#define FK_RESCAN3(...) FK_RESCAN1(FK_RESCAN1(FK_RESCAN1(__VA_ARGS__)))
#define FK_RESCAN1(...) __VA_ARGS__

namespace fk {

// What a field is read from: an attribute's text, or a child element that has the field's name.
struct FieldSource {
  std::string_view text;
  const XmlElement& element;  // the child element, or the one that carries the attribute
  bool isElement = false;
  Archive* archive = nullptr;  // the one that holds the file
  Node* node = nullptr;        // the one whose component is being bound, if any

  FieldSource WithText(std::string_view other) const { return {other, element, false, archive, node}; }
  [[noreturn]] void Fail(std::string_view reason) const;
  // Looks below the node, and then below each of its ancestors within the template.
  Node* FindNode() const;
};

struct FieldInfo {
  using Numbers = std::array<float, 4>;
  void (*parse)(void* object, const FieldSource& source) = nullptr;
  // For a bool, a number, a Vec2 or a Color: how many numbers it has, and how to set it from them.
  int numberCount = 0;
  void (*setNumbers)(void* object, const Numbers& numbers) = nullptr;
};

// What is known of a described type. For a component, `object` above is its Component*.
struct TypeInfo {
  // A handler takes nothing, or one argument that is parsed from the text.
  using Handler = void (*)(Component& component, std::string_view argument);

  static const TypeInfo* Named(std::string_view name);
  static const TypeInfo* Of(const std::type_info& type);
  static const TypeInfo* Of(const Component& component) { return Of(typeid(component)); }
  const FieldInfo* FindField(std::string_view field) const;
  Handler FindHandler(std::string_view handler) const;
  // Sets a field for each attribute and child element of the source's element.
  void BindFields(void* object, const FieldSource& source) const;

  std::string name;
  const std::type_info* base = nullptr;
  Component* (*create)() = nullptr;
  std::map<std::string_view, FieldInfo> fields;
  std::map<std::string_view, Handler> handlers;
};

// The handler "Name", "Name(argument)" or "Path:Name", on the nearest component at or above the node that has one of
// that name. Empty when there is none.
Action FindHandler(Node& node, std::string_view call);

struct SchemaAccess {
  template <class T>
  static auto Describe(Schema<T>& schema) -> decltype(T::Describe(schema)) {
    T::Describe(schema);
  }
};

template <class T>
concept Record = !std::is_base_of_v<Component, T> && requires(Schema<T>& schema) { SchemaAccess::Describe(schema); };

// One overload for each type that a field can have; a type of the game may add its own.
void ParseField(bool& value, const FieldSource& source);
void ParseField(std::string& value, const FieldSource& source);
void ParseField(Vec2& value, const FieldSource& source);   // "x,y", or one number for both
void ParseField(Color& value, const FieldSource& source);  // "#RRGGBB", "#RRGGBBAA", a palette name, or "name/alpha"
void ParseField(Ref<Node>& value, const FieldSource& source);
void ParseField(Event<>& value, const FieldSource& source);  // handlers, separated by blanks
inline void ParseField(XmlElement& value, const FieldSource& source) { value = source.element; }

template <class Number>
  requires std::is_arithmetic_v<Number>
void ParseField(Number& value, const FieldSource& source) {
  const std::optional<Number> number = ToNumber<Number>(Trim(source.text));
  if (!number) source.Fail("is not a number of the right kind");
  value = *number;
}

// By name where the enumeration has names, and by number.
template <class E>
  requires std::is_enum_v<E>
void ParseField(E& value, const FieldSource& source) {
  if constexpr (NamedEnum<E>) {
    if (const std::optional<E> named = EnumFromName<E>(source.text)) return void(value = *named);
  }
  const std::optional<int> number = ToNumber<int>(source.text);
  if (!number) source.Fail("is no " + TypeName(typeid(E)));
  value = static_cast<E>(*number);
}

template <class T>
void ParseField(Ref<T>& value, const FieldSource& source) {
  value = source.FindNode()->Get<T>();
  if (!value) source.Fail("has no " + TypeName(typeid(T)));
}

// An asset by name, from the file's own archive or else the built-in one.
template <class Asset>
void ParseField(std::shared_ptr<Asset>& value, const FieldSource& source) {
  const std::string name(source.text);
  value = source.archive ? source.archive->Load<Asset>(name) : nullptr;
  if (!value) value = Resources::Load<Asset>(name);
  if (!value) source.Fail("is no " + TypeName(typeid(Asset)));
}

template <class T>
void ParseField(std::optional<T>& value, const FieldSource& source) {
  ParseField(value.emplace(), source);
}

// An attribute lists the items, separated by blanks; a child element adds one.
template <class T>
void ParseField(std::vector<T>& items, const FieldSource& source) {
  if (source.isElement) return ParseField(items.emplace_back(), source);
  items.clear();
  for (const std::string_view word : SplitWords(source.text)) ParseField(items.emplace_back(), source.WithText(word));
}

template <Record T>
void ParseField(T& record, const FieldSource& source) {
  static const TypeInfo type = Schema<T>::Build(TypeName(typeid(T)));
  if (!source.isElement) source.Fail("must be written as an element");
  type.BindFields(&record, source);
}

// Reads the data file NAME.xml into a record. It serves as the Load of an asset type that is such a record.
template <Record T>
std::shared_ptr<T> LoadRecord(Archive& archive, const std::string& name) {
  const std::optional<XmlElement> root = archive.ReadXml(name + ".xml");
  if (!root) return nullptr;
  auto record = std::make_shared<T>();
  ParseField(*record, FieldSource{root->text, *root, true, &archive});
  return record;
}

namespace detail {

void RegisterType(const std::type_info& type, TypeInfo info);

template <class Class, class Value>
  requires(!std::is_function_v<Value>)
Value ValueOf(Value Class::*);
template <class Class, class R, class Value>
std::remove_cvref_t<Value> ValueOf(R (Class::*)(Value));

}  // namespace detail

// Collects the description of T.
template <class T>
class Schema {
 public:
  using Type = T;

  static TypeInfo Build(std::string name) {
    Schema schema;
    schema.m_info.name = std::move(name);
    SchemaAccess::Describe(schema);
    return std::move(schema.m_info);
  }

  template <auto Member>
  void Field(std::string_view name) {
    using Value = decltype(detail::ValueOf(Member));
    FieldInfo& field = m_info.fields[name];
    field.parse = [](void* object, const FieldSource& source) {
      if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
        ParseField(Cast(object).*Member, source);
      } else {
        Value value{};
        ParseField(value, source);
        Set<Member>(object, std::move(value));
      }
    };
    if constexpr (std::is_same_v<Value, Color>) {
      field.numberCount = 4;
      field.setNumbers = [](void* object, const Numbers& n) { Set<Member>(object, Color{n[0], n[1], n[2], n[3]}); };
    } else if constexpr (std::is_same_v<Value, Vec2>) {
      field.numberCount = 2;
      field.setNumbers = [](void* object, const Numbers& n) { Set<Member>(object, Vec2(n[0], n[1])); };
    } else if constexpr (std::is_arithmetic_v<Value>) {
      field.numberCount = 1;
      field.setNumbers = [](void* object, const Numbers& n) {
        if constexpr (std::is_floating_point_v<Value>) {
          Set<Member>(object, n[0]);
        } else {
          Set<Member>(object, ToInt<Value>(std::round(n[0])));
        }
      };
    }
  }

  template <auto Method>
  void Handler(std::string_view name) {
    m_info.handlers[name] = [](Component& component, [[maybe_unused]] std::string_view argument) {
      if constexpr (std::is_invocable_v<decltype(Method), T&>) {
        (static_cast<T&>(component).*Method)();
      } else {
        decltype(detail::ValueOf(Method)) value{};
        ParseField(value, FieldSource{argument, XmlElement(), false, nullptr, component.GetNode()});
        (static_cast<T&>(component).*Method)(value);
      }
    };
  }

 private:
  using Numbers = FieldInfo::Numbers;

  static T& Cast(void* object) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T&>(*static_cast<Component*>(object));
    } else {
      return *static_cast<T*>(object);
    }
  }

  template <auto Member, class Value>
  static void Set(void* object, Value value) {
    if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
      Cast(object).*Member = std::move(value);
    } else {
      (Cast(object).*Member)(std::move(value));
    }
  }

  TypeInfo m_info;
};

template <class T, class Base>
bool RegisterComponent(const char* name) {
  static_assert(std::is_base_of_v<Base, T>);
  TypeInfo info = Schema<T>::Build(name);
  if constexpr (!std::is_same_v<T, Base>) info.base = &typeid(Base);
  if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Component* { return new T(); };
  detail::RegisterType(typeid(T), std::move(info));
  return true;
}

// A colour of the built-in "palette.xml"; white when there is none of that name.
Color PaletteColor(std::string_view name);

}  // namespace fk
