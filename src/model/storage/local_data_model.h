#pragma once

#include "model/model_base.h"
#include "net/records/account/local_data.h"

namespace fk {

// The few texts that the device keeps between runs. A change that cannot be saved is not made.
class LocalDataModel : public Model<LocalDataModel> {
 public:
  // The account's user code; the empty text means none.
  static constexpr char kLoginCode[] = "login_code";
  // The version of the master data and the bundles on the device.
  static constexpr char kLocalResourceVersion[] = "local_resource_ver";

  LocalDataModel() { LoadDataFromLocal(); }

  std::string GetValue(const std::string& key, const std::string& defaultVal = "") const;
  bool SetValue(const std::string& key, const std::string& val);
  bool Delete(const std::string& key);

 private:
  void LoadDataFromLocal();
  bool SaveDataToLocal(AnyMap changed);

  AnyMap m_localData;
  // False while the file on the device may hold an account that could not be read.
  bool m_mayOverwrite = false;
};

}  // namespace fk
