#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class whose names are known at run time: FK_ENUM(Mode, Off, On = 5). Values are plain numbers.
#define FK_ENUM(Name, ...)         \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

// The same inside a class.
#define FK_NESTED_ENUM(Name, ...)  \
  enum class Name { __VA_ARGS__ }; \
  friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

namespace fk {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

struct EnumMember {
  std::string_view name;
  int value;
};

namespace detail {
std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);
}

// In the order of declaration.
template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
  static const std::vector<EnumMember> members = detail::ParseEnumDeclaration(EnumDeclaration(E()));
  return members;
}

// The member's name, or the number where no member has it.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == static_cast<int>(value)) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

}  // namespace fk
