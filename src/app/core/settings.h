#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/global.h"
#include "engine/platform/location.h"

namespace fk {

// The message names the file, the key and the reason.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What an installation can configure; docs/settings.md lists the keys. Reached as Global<Settings>().
struct Settings {
  // What the file leaves out keeps its default. Throws SettingsError.
  static Settings Load(const std::filesystem::path& file);
  // Makes these the process's settings, and hands the engine its part: the trusted authority and the position.
  void Apply() const;

  // Each is "name" or "name:port".
  std::string apiHost = "api.fieldkin.invalid";
  std::string bundleHost = "bundles.fieldkin.invalid";
  std::string tileHost = "tiles.fieldkin.invalid";
  std::string webHost = "www.fieldkin.invalid";
  // Of the codec test scene.
  std::string testHost = "test.fieldkin.invalid";
  // Empty for the system's certificate authorities.
  std::filesystem::path caFile;
  GeoPosition position{.latitude = 35.6812, .longitude = 139.7671};

  std::string localDataKey = "Rk9&vB2!qL7^tN4@wE6#yU1*oI3$pA8%";
  std::string localDataIv = "Jd5+Fh8=Ck2.Xm7?";
  std::string masterDataKey = "Ny6)Gt3(Pw9]Lb4[";
  std::string masterDataIv = "Qe1~Zo5;Hs8,Vi2:";
  std::string tileCacheKey = "Tf4<Mw8>Ud2{Ka6}";
  std::string tileCacheIv = "Bx3-Rn7_Ej1/Sy5|";
  std::string attributionDevKey = "fK7mQ2xW9bL4tR8nV3cZ6h";
  std::string attributionApiKey = "6f1c0b52-3d7e-4a98-b2c4-95e8d01a7f36";
};

}  // namespace fk
