#pragma once

#include <map>
#include <memory>
#include <vector>

namespace fk {

// Shared rows by key. A row is updated in place and never replaced, and the rows enumerate in the order in which their
// keys first came.
template <class Row, class Key = int>
class RowTable {
 public:
  std::shared_ptr<Row> Find(const Key& key) const {
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : found->second;
  }

  // The row of that key, added empty when there is none.
  std::shared_ptr<Row> Obtain(const Key& key) {
    auto& row = m_byKey[key];
    if (!row) row = m_rows.emplace_back(std::make_shared<Row>());
    return row;
  }

  void Remove(const Key& key) {
    if (const auto removed = m_byKey.extract(key)) std::erase(m_rows, removed.mapped());
  }

  void Clear() { *this = {}; }

  const std::vector<std::shared_ptr<Row>>& Values() const { return m_rows; }
  std::vector<std::shared_ptr<Row>> Where(auto&& matches) const {
    std::vector<std::shared_ptr<Row>> rows;
    for (const auto& row : m_rows) {
      if (matches(*row)) rows.push_back(row);
    }
    return rows;
  }

  auto begin() const { return m_rows.begin(); }
  auto end() const { return m_rows.end(); }
  std::size_t size() const { return m_rows.size(); }
  bool empty() const { return m_rows.empty(); }

 private:
  std::vector<std::shared_ptr<Row>> m_rows;
  std::map<Key, std::shared_ptr<Row>> m_byKey;
};

}  // namespace fk
