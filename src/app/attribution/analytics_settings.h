#pragma once

#include <string>

#include "engine/scene/schema.h"

namespace fk {

// The built-in asset that describes the application to the attribution service. The service's keys are in Settings.
struct AnalyticsSettings {
  FK_TYPE(AnalyticsSettings);

  struct AttributionSettings {
    FK_TYPE(AttributionSettings);

    std::string androidAppId;
    std::string iosAppId;
    std::string currencyCode = "JPY";
    bool isDebug = false;
    bool isSandbox = false;
    bool isDisableTracking = false;
  };

  static std::shared_ptr<AnalyticsSettings> Load(Archive& archive, const std::string& name);

  AttributionSettings attribution;
};

}  // namespace fk
