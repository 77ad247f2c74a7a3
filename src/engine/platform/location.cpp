/*
 * Simulates a position that the arrow keys move on each poll of the world, whether or not the
 * service is started. Start and Stop only govern what readings show: LastData copies the position
 * while the status is Running and otherwise repeats its last copy.
 */
#include "engine/platform/location.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace fk {
namespace {

constexpr double kHighestLatitude = 85;
constexpr double kMetresPerDegree = 40075016.0 / 360;
// About a block a second.
constexpr float kWalkMetresPerSecond = 160;

}  // namespace

std::optional<GeoPosition> GeoPosition::Parse(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == text.npos) return std::nullopt;
  const std::optional<double> latitude = ToNumber<double>(Trim(text.substr(0, comma)));
  const std::optional<double> longitude = ToNumber<double>(Trim(text.substr(comma + 1)));
  // NaN fails these comparisons too, so it is turned down like a latitude of 86.
  const bool isOnMap = latitude && longitude && std::abs(*latitude) <= kHighestLatitude && std::abs(*longitude) <= 180;
  return isOnMap ? std::optional(GeoPosition{*latitude, *longitude}) : std::nullopt;
}

LocationService::LocationService() {
  Global<World>().onPoll += Bind(Token(), [this] { WalkWithArrowKeys(); });
}

void LocationService::WalkWithArrowKeys() {
  const Input& input = Global<Input>();
  const Vec2 direction(input.IsKeyHeld(Key::Right) - input.IsKeyHeld(Key::Left),
                       input.IsKeyHeld(Key::Up) - input.IsKeyHeld(Key::Down));
  // Opposite keys cancel out, and nobody walks while something has the input focus.
  if (direction != Vec2(0, 0) && !input.Focus()) Walk(direction * kWalkMetresPerSecond * Time::RealDelta());
}

void LocationService::Start() {
  // A second Start keeps the first frame, so a running service doesn't go back to Initializing.
  if (!m_startFrame) m_startFrame = Time::Frame();
}

void LocationService::Stop() {
  // The reading must be taken before the frame is cleared, since afterwards the status is Stopped
  // and the position would not be copied.
  LastData();
  m_startFrame.reset();
}

LocationService::Status LocationService::GetStatus() const {
  if (!m_startFrame) return Status::Stopped;
  if (!m_isEnabledByUser) return Status::Failed;
  // Started in frame 100, it is Initializing for the rest of that frame and Running from 101.
  return Time::Frame() > *m_startFrame ? Status::Running : Status::Initializing;
}

LocationService::Reading LocationService::LastData() {
  if (GetStatus() == Status::Running) {
    m_lastData = {static_cast<float>(m_position.latitude), static_cast<float>(m_position.longitude)};
  }
  return m_lastData;
}

void LocationService::Walk(Vec2 metres) {
  // Degrees of longitude narrow towards the poles: at latitude 60 one is half as long as at the
  // equator, so the same walk covers twice as many.
  const double east = metres.x / (kMetresPerDegree * std::cos(m_position.latitude * kRadiansPerDegree));
  // Wraps across the date line: 179.9 + 0.2 becomes -179.9.
  m_position.longitude = std::remainder(m_position.longitude + east, 360);
  m_position.latitude =
      std::clamp(m_position.latitude + metres.y / kMetresPerDegree, -kHighestLatitude, kHighestLatitude);
}

}  // namespace fk
