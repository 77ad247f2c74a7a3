/*
 * Wraps one SQLite connection. Run prepares each SQL text once, keeps the statement for later
 * calls and copies the rows out, so results do not depend on the statement. Errors become
 * exceptions through Check.
 */
#include "server/state/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace fk::server {

// A text value reads as 0, while a column past the end throws.
int64_t Database::Row::Long(size_t column) const {
  const auto* number = std::get_if<int64_t>(&values.at(column));
  return number ? *number : 0;
}

std::string Database::Row::Text(size_t column) const {
  const auto* text = std::get_if<std::string>(&values.at(column));
  return text ? *text : std::string();
}

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &m_handle) != SQLITE_OK) {
    // A failed open can still leave a handle, and the destructor does not run when a constructor
    // throws.
    sqlite3_close(m_handle);
    throw std::runtime_error("Cannot open " + file.string());
  }
  // A commit outlives a killed process without waiting for the disk each time.
  Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

Database::~Database() {
  // SQLite will not close a connection that still has statements.
  for (const auto& [sql, statement] : m_statements) sqlite3_finalize(statement);
  sqlite3_close(m_handle);
}

void Database::Script(const char* sql) { Check(sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr)); }

void Database::Transaction(const std::function<void()>& work) {
  // Savepoints nest, and a name means the innermost one, so work may itself call Transaction.
  Execute("SAVEPOINT work");
  try {
    work();
    Execute("RELEASE work");
  } catch (...) {
    // Some failures have rolled the transaction back already, so this one's result says nothing.
    sqlite3_exec(m_handle, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<Database::Row> Database::Run(const std::string& sql, const std::vector<Value>& values) {
  // A new text gets an empty slot, which the next line fills. Statements stay until the
  // destructor, so values belong in parameters, not in the text.
  sqlite3_stmt*& statement = m_statements[sql];
  if (!statement) Check(sqlite3_prepare_v2(m_handle, sql.c_str(), -1, &statement, nullptr));
  // Resets the statement however the function ends, so that it can be bound and run again.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset(statement, sqlite3_reset);

  // SQLite counts parameters from 1, but columns from 0.
  int position = 1;
  for (const Value& value : values) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      Check(sqlite3_bind_text(statement, position++, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT));
    } else {
      Check(sqlite3_bind_int64(statement, position++, std::get<int64_t>(value)));
    }
  }

  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.values.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
      } else {
        // Anything but text is read as an integer: null becomes 0 and 2.7 becomes 2.
        row.values.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
      }
    }
  }
  // Check accepts only SQLITE_OK, so the normal end of the rows must not reach it.
  if (result != SQLITE_DONE) Check(result);
  return rows;
}

void Database::Check(int result) const {
  if (result != SQLITE_OK) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(m_handle));
}

}  // namespace fk::server
