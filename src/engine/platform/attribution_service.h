#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"

namespace fk {

// The service that learns where installs come from. On a desktop every install is organic, and events are appended to
// a local file: nothing leaves the machine. Reached as Global<AttributionService>().
class AttributionService : private Lifetime {
 public:
  // In the order of insertion.
  using Values = std::vector<std::pair<std::string, std::string>>;
  using Receiver = Callback<void(const std::string&)>;

  // One JSON object a line.
  static std::filesystem::path EventFile();

  // One of the two receivers is called a few frames later.
  void Start(const std::string& developerKey);
  void TrackEvent(const std::string& name, const Values& values) const;
  // Random, and the same for the life of the installation.
  std::string DeviceId() const;

  Receiver onConversionData, onConversionError;
  std::string appId, currencyCode, customerUserId;
  Values additionalData;
  bool isDebug = false;
  bool isSandbox = false;
  bool isTrackingDisabled = false;
  // A desktop has neither id.
  bool collectsImei = false;
  bool collectsAndroidId = false;

 private:
  Routine Answer(bool hasKey);
};

}  // namespace fk
