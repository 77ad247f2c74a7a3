#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fk::server {

// A SQLite file. Values reach a statement only through its ? placeholders. Failures throw std::runtime_error.
class Database {
 public:
  using Value = std::variant<int64_t, std::string>;

  // One row of a result. NULL reads as 0 or as the empty text.
  struct Row {
    std::vector<Value> values;

    int64_t Long(size_t column) const;
    int Int(size_t column) const { return static_cast<int>(Long(column)); }
    std::string Text(size_t column) const;
  };

  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs several statements that take no values.
  void Script(const char* sql);

  std::vector<Row> Query(const std::string& sql, const auto&... values) { return Run(sql, {ToValue(values)...}); }

  std::optional<Row> First(const std::string& sql, const auto&... values) {
    auto rows = Query(sql, values...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
  }

  // The first column of the first row, or 0 without a row.
  int Number(const std::string& sql, const auto&... values) {
    const auto row = First(sql, values...);
    return row ? row->Int(0) : 0;
  }

  void Execute(const std::string& sql, const auto&... values) { Query(sql, values...); }

  // Keeps what the work wrote if it returns, and none of it if it throws. Transactions may nest.
  void Transaction(const std::function<void()>& work);

 private:
  static Value ToValue(std::integral auto number) { return static_cast<int64_t>(number); }
  static Value ToValue(std::string text) { return text; }

  std::vector<Row> Run(const std::string& sql, const std::vector<Value>& values);
  void Check(int result) const;

  sqlite3* m_handle = nullptr;
  std::map<std::string, sqlite3_stmt*> m_statements;
};

}  // namespace fk::server
