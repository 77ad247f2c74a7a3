#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"

// Lists and maps in the preferences, as the Base64 text of their JSON. What is absent or unreadable loads as empty.
namespace fk::PlayerPrefsUtility {

std::string Serialize(const nlohmann::json& obj);
// Throws nlohmann::json::exception when the text is not one that Serialize gave.
nlohmann::json Deserialize(const std::string& str);

template <class Collection>
Collection Load(const std::string& key) {
  try {
    return Deserialize(PlayerPrefs::GetString(key)).get<Collection>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

template <class T>
void SaveList(const std::string& key, const std::vector<T>& value) {
  PlayerPrefs::SetString(key, Serialize(value));
}

template <class Key, class Value>
void SaveDict(const std::string& key, const std::map<Key, Value>& value) {
  PlayerPrefs::SetString(key, Serialize(value));
}

template <class T>
std::vector<T> LoadList(const std::string& key) {
  return Load<std::vector<T>>(key);
}

template <class Key, class Value>
std::map<Key, Value> LoadDict(const std::string& key) {
  return Load<std::map<Key, Value>>(key);
}

}  // namespace fk::PlayerPrefsUtility
