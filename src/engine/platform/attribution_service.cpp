/*
 * Answers Start with a canned reply that depends only on whether a key was given, and turns
 * tracked events into lines of JSON. The public fields are read when an event is tracked or an
 * answer falls due, so later changes to them still count.
 */
#include "engine/platform/attribution_service.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"

namespace fk {

std::filesystem::path AttributionService::EventFile() {
  return Global<Platform>().PersistentDataPath() / "attribution.log";
}

void AttributionService::Start(const std::string& developerKey) {
  Dispatcher::Start(Token(), Answer(!developerKey.empty()));
}

Routine AttributionService::Answer(bool hasKey) {
  constexpr int kFramesToAnswer = 3;
  // The wait lets a caller set its receivers even after calling Start.
  for (int frame = 0; frame < kFramesToAnswer; ++frame) co_await NextFrame();
  if (hasKey) {
    onConversionData(R"({"af_status":"Organic"})");
  } else {
    onConversionError("no developer key");
  }
}

void AttributionService::TrackEvent(const std::string& name, const Values& values) const {
  if (isTrackingDisabled) return;
  using Json = nlohmann::ordered_json;
  // The customer's id is left out: it is the code that logs the player in.
  Json event = {{"time", static_cast<int64_t>(Time::Wall())},
                {"event", name},
                {"app", appId},
                {"currency", currencyCode},
                {"sandbox", isSandbox}};
  // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 gives a=3, b=2.
  // An empty list adds no member at all.
  for (const auto& [key, value] : values) event["values"][key] = value;
  for (const auto& [key, value] : additionalData) event["additional"][key] = value;
  // Malformed UTF-8 is replaced instead of throwing, and line breaks inside values are escaped, so
  // an event stays on one line.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (isDebug) Log::Info(line);
  std::ofstream(EventFile(), std::ios::app) << line << '\n';
}

std::string AttributionService::DeviceId() const {
  const std::string key = "attribution_device_id";
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, Platform::NewGuid());
  return PlayerPrefs::GetString(key);
}

}  // namespace fk
