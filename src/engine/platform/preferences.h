#pragma once

#include <string>

// The player's small settings. They are kept in the data folder, and written as soon as they change.
namespace fk::PlayerPrefs {

bool HasKey(const std::string& key);
// A value of another type counts as absent.
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

}  // namespace fk::PlayerPrefs
