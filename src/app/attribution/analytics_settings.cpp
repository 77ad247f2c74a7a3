/*
 * Names the fields that the settings asset is read by, the nested attribution record included, and
 * loads it as one record.
 */
#include "app/attribution/analytics_settings.h"

namespace fk {

FK_RECORD(AnalyticsSettings::AttributionSettings) {
  FK_FIELDS(androidAppId, iosAppId, currencyCode, isDebug, isSandbox, isDisableTracking);
}
FK_RECORD(AnalyticsSettings) { FK_FIELDS(attribution); }

std::shared_ptr<AnalyticsSettings> AnalyticsSettings::Load(Archive& archive, const std::string& name) {
  return LoadRecord<AnalyticsSettings>(archive, name);
}

}  // namespace fk
