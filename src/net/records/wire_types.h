// The value types that records are made of. On the wire, absent differs from empty.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace fk {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using WireText = std::optional<std::string>;

// A list that may be absent and may have absent elements. It reads as the elements that are there, so an absent list
// reads as an empty one; it starts absent, and is present once it is assigned or added to.
template <class T>
class WireList {
 public:
  WireList() = default;
  WireList(std::vector<T> elements) : m_elements(std::move(elements)), m_present(true) {}
  WireList(std::initializer_list<T> elements) : m_elements(elements), m_present(true) {}
  static WireList Empty() { return std::vector<T>(); }

  bool IsNil() const { return !m_present; }
  const std::vector<T>& Elements() const { return m_elements; }
  // The places of the absent elements in the list as it travels, in rising order.
  const std::vector<std::size_t>& NilPositions() const { return m_nilPositions; }

  T& Add(T element = {}) {
    m_present = true;
    return m_elements.emplace_back(std::move(element));
  }
  void AddNil() {
    m_present = true;
    m_nilPositions.push_back(m_elements.size() + m_nilPositions.size());
  }
  void Reserve(std::size_t count) { m_elements.reserve(count); }

  // Calls `visit` for every place of the list as it travels, with null for an absent element.
  void ForEachPlace(auto&& visit) const {
    auto element = m_elements.begin();
    auto nil = m_nilPositions.begin();
    for (std::size_t place = 0; place < m_elements.size() + m_nilPositions.size(); ++place) {
      const bool absent = nil != m_nilPositions.end() && *nil == place;
      if (absent) ++nil;
      visit(absent ? nullptr : &*element++);
    }
  }

  auto begin() const { return m_elements.begin(); }
  auto end() const { return m_elements.end(); }
  auto begin() { return m_elements.begin(); }
  auto end() { return m_elements.end(); }
  std::size_t size() const { return m_elements.size(); }
  bool empty() const { return m_elements.empty(); }
  const T& operator[](std::size_t index) const { return m_elements[index]; }
  T& operator[](std::size_t index) { return m_elements[index]; }

 private:
  std::vector<T> m_elements;
  std::vector<std::size_t> m_nilPositions;
  bool m_present = false;
};

// A value of a kind that the game does not read, kept exactly as it was encoded.
struct EncodedValue {
  Bytes Encoding;
};

using AnyValue = std::variant<std::string, EncodedValue>;
using AnyMap = std::map<std::string, AnyValue, std::less<>>;

}  // namespace fk
