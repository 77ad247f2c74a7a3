#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace fk {

// A point on the earth, in degrees.
struct GeoPosition {
  // "LATITUDE,LONGITUDE". Nothing for a place that a Mercator map does not show.
  static std::optional<GeoPosition> Parse(std::string_view text);
  bool operator==(const GeoPosition&) const = default;

  double latitude = 0;
  double longitude = 0;
};

// Where the device is. A desktop has no receiver, so it is put somewhere and walked. Reached as
// Global<LocationService>().
class LocationService : private Lifetime {
 public:
  enum class Status { Stopped, Initializing, Running, Failed };

  struct Reading {
    float latitude = 0;
    float longitude = 0;
  };

  LocationService();

  bool IsEnabledByUser() const { return m_isEnabledByUser; }
  // The service runs from the next frame on.
  void Start();
  void Stop();
  Status GetStatus() const;
  // While the service is not running, the last reading that it made.
  Reading LastData();

  // For whatever stands in for the receiver: the settings, the arrow keys, a test.
  GeoPosition Position() const { return m_position; }
  void MoveTo(GeoPosition position) { m_position = position; }
  // x is east and y is north.
  void Walk(Vec2 metres);
  void SetEnabledByUser(bool enabled) { m_isEnabledByUser = enabled; }

 private:
  void WalkWithArrowKeys();

  GeoPosition m_position;
  Reading m_lastData;
  std::optional<int64_t> m_startFrame;
  bool m_isEnabledByUser = true;
};

}  // namespace fk
