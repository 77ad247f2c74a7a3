// Rows that pick a sprite, a colour or a text by the value of an enumeration. A template writes a list of them as
// "1:class_1 2:class_2".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/widgets/ui_utility.h"
#include "engine/api.h"

namespace fk {

template <class T>
struct EnumSpriteName {
  T Enum{};
  std::string Name;
};

template <class T>
struct EnumColor {
  T Enum{};
  fk::Color Color;
};

template <class T>
struct EnumString {
  T Enum{};
  std::string String;
};

// The first row for the value, or null.
template <class Row>
const Row* FindEnumRow(const std::vector<Row>& rows, decltype(Row::Enum) value) {
  const auto found = std::ranges::find(rows, value, &Row::Enum);
  return found == rows.end() ? nullptr : &*found;
}

// A value without a row leaves the sprite as it is.
template <class T>
void SetSpriteByEnum(Sprite* sprite, const std::vector<EnumSpriteName<T>>& rows, T value) {
  if (const auto* row = FindEnumRow(rows, value)) UIUtility::SetSpriteName(sprite, row->Name);
}

namespace detail {

void ParseEnumRow(auto& key, auto& value, const FieldSource& source) {
  const size_t colon = source.text.find(':');
  if (colon == source.text.npos) source.Fail("is not KEY:VALUE");
  ParseField(key, source.WithText(source.text.substr(0, colon)));
  ParseField(value, source.WithText(source.text.substr(colon + 1)));
}

}  // namespace detail

template <class T>
void ParseField(EnumSpriteName<T>& row, const FieldSource& source) {
  detail::ParseEnumRow(row.Enum, row.Name, source);
}

template <class T>
void ParseField(EnumColor<T>& row, const FieldSource& source) {
  detail::ParseEnumRow(row.Enum, row.Color, source);
}

template <class T>
void ParseField(EnumString<T>& row, const FieldSource& source) {
  detail::ParseEnumRow(row.Enum, row.String, source);
}

}  // namespace fk
