/*
 * Holds the key-value texts in memory, loads them on construction and rewrites the whole file for
 * each change. Changes are made on a copy, which replaces m_localData only once it is saved.
 */
#include "model/storage/local_data_model.h"

#include "app/core/logger.h"
#include "model/storage/data_storage.h"
#include "net/records/formatter.h"

namespace fk {

std::string LocalDataModel::GetValue(const std::string& key, const std::string& defaultVal) const {
  const auto entry = m_localData.find(key);
  if (entry == m_localData.end()) return defaultVal;
  if (const auto* text = std::get_if<std::string>(&entry->second)) return *text;
  Logger::Error("キャストに失敗しました  key: " + key + "  object -> String");
  return defaultVal;
}

bool LocalDataModel::SetValue(const std::string& key, const std::string& val) {
  AnyMap changed = m_localData;
  changed[key] = val;
  return SaveDataToLocal(std::move(changed));
}

bool LocalDataModel::Delete(const std::string& key) {
  AnyMap changed = m_localData;
  // Deleting an absent key succeeds without writing the file.
  return changed.erase(key) == 0 || SaveDataToLocal(std::move(changed));
}

void LocalDataModel::LoadDataFromLocal() {
  const auto bytes = LocalDataStorage::instance()->Load();
  // A missing file and a failed read look the same here, so m_mayOverwrite stays false for both.
  if (!bytes) return;
  try {
    m_localData = Decode<LocalDataParam>(*bytes).value_or(LocalDataParam()).Data.value_or(AnyMap());
    m_mayOverwrite = true;
  } catch (const DecodeError&) {
    Logger::Error("ローカルデータのパースに失敗");
  }
}

bool LocalDataModel::SaveDataToLocal(AnyMap changed) {
  const auto storage = LocalDataStorage::instance();
  // SetAside also succeeds when there is no file, so a first run goes on to save. If the rename
  // fails, nothing is written and the change is refused.
  if (!m_mayOverwrite) m_mayOverwrite = storage->SetAside();
  if (!m_mayOverwrite || !storage->Save(Encode(LocalDataParam{changed}))) return false;
  m_localData = std::move(changed);
  return true;
}

}  // namespace fk
