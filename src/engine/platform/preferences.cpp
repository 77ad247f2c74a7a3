/*
 * Holds the settings as one JSON object in memory and rewrites the whole file at every change.
 * Getters share Get, which checks the stored type, and setters share Set. The store takes its path
 * from Platform, so the data folder must be chosen before the store is made.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace fk::PlayerPrefs {
namespace {

using nlohmann::json;

struct Store {
  // With exceptions off, unreadable text gives a discarded value, which is no object and so ends
  // in the same fallback as a file that holds a list.
  Store() : values(json::parse(ReadWholeFile(file).value_or("{}"), nullptr, false)) {
    if (values.is_object()) return;
    Log::Warning(file.string() + " is damaged; the default preferences apply");
    values = json::object();
  }

  // Stays above values, whose initializer reads it.
  std::filesystem::path file = Global<Platform>().PersistentDataPath() / "preferences.json";
  json values;
};

template <class T>
T Get(const std::string& key, bool (json::*hasType)() const, T defaultValue) {
  const json& values = Global<Store>().values;
  const auto found = values.find(key);
  return found != values.end() && (*found.*hasType)() ? found->get<T>() : defaultValue;
}

void Set(const std::string& key, json value) {
  Store& store = Global<Store>();
  store.values[key] = std::move(value);
  // Invalid UTF-8 is replaced, where the default handler would throw. After a failed write the new
  // value still applies in memory.
  if (!WriteWholeFile(store.file, store.values.dump(2, ' ', false, json::error_handler_t::replace))) {
    Log::Warning("Cannot write " + store.file.string());
  }
}

}  // namespace

bool HasKey(const std::string& key) { return Global<Store>().values.contains(key); }
int GetInt(const std::string& key, int defaultValue) { return Get(key, &json::is_number_integer, defaultValue); }
// A whole number such as 1 in the file counts as absent here; SetFloat stores 1 as 1.0, which
// reads back.
float GetFloat(const std::string& key, float defaultValue) { return Get(key, &json::is_number_float, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, &json::is_string, defaultValue);
}
void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

}  // namespace fk::PlayerPrefs
