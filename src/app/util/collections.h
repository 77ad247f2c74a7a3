#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/enum.h"

// Look-ups in lists, maps and enumerations that give a default where there is nothing.
namespace fk::MonoExtensions {

template <class T>
T Last(const std::vector<T>& list) {
  return list.empty() ? T() : list.back();
}

// The first element follows the last.
template <class T>
T GetNextInLoop(const std::vector<T>& list, size_t index) {
  return list.empty() ? T() : list[(index + 1) % list.size()];
}

template <class Map>
typename Map::mapped_type GetDictValue(const Map& dict, const typename Map::key_type& key) {
  const auto found = dict.find(key);
  return found == dict.end() ? typename Map::mapped_type() : found->second;
}

// Views of the list, the last of which may be shorter.
template <class T>
std::vector<std::span<const T>> Chunks(const std::vector<T>& list, size_t size) {
  std::vector<std::span<const T>> chunks;
  for (size_t start = 0; size > 0 && start < list.size(); start += size) {
    chunks.emplace_back(list.data() + start, std::min(size, list.size() - start));
  }
  return chunks;
}

// By ascending value. The first member follows the last, and any value that is no member.
template <NamedEnum E>
E NextEnumValue(E src) {
  std::vector<E> values;
  for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
  std::ranges::sort(values);
  const auto found = std::ranges::find(values, src);
  return found == values.end() ? values.front() : GetNextInLoop(values, found - values.begin());
}

}  // namespace fk::MonoExtensions
