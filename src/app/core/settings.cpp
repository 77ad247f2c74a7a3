/*
 * Reads a TOML file into a Settings value and makes that value the process's own. Load starts from
 * the defaults, hands each top-level entry to Assign, and puts the file and the key in front of a
 * reason that Assign throws. Nothing global changes until Apply is called on the result, so a file
 * that fails to load leaves the current settings as they were.
 */
#include "app/core/settings.h"

#include <toml++/toml.h>

#include "engine/net/host.h"
#include "engine/net/web_request.h"

namespace fk {
namespace {

enum class Kind { Host, Cipher, Text };

struct TextKey {
  std::string_view name;
  std::string Settings::* field;
  Kind kind;
};

// A setting that is a plain string needs only a row here. The other two, ca_file and position,
// need conversion and are handled by name in Assign.
constexpr TextKey kTextKeys[] = {
    {"api_host", &Settings::apiHost, Kind::Host},
    {"bundle_host", &Settings::bundleHost, Kind::Host},
    {"tile_host", &Settings::tileHost, Kind::Host},
    {"web_host", &Settings::webHost, Kind::Host},
    {"test_host", &Settings::testHost, Kind::Host},
    {"local_data_key", &Settings::localDataKey, Kind::Cipher},
    {"local_data_iv", &Settings::localDataIv, Kind::Cipher},
    {"master_data_key", &Settings::masterDataKey, Kind::Cipher},
    {"master_data_iv", &Settings::masterDataIv, Kind::Cipher},
    {"tile_cache_key", &Settings::tileCacheKey, Kind::Cipher},
    {"tile_cache_iv", &Settings::tileCacheIv, Kind::Cipher},
    {"attribution_dev_key", &Settings::attributionDevKey, Kind::Text},
    {"attribution_api_key", &Settings::attributionApiKey, Kind::Text},
};

// Throws the reason, which never quotes a value that may be secret.
void Assign(Settings& settings, std::string_view key, const toml::node& node, const std::filesystem::path& folder) {
  // An unmatched key gives the end pointer. The next check lets only ca_file and position through
  // with it, and their branches never dereference it.
  const TextKey* textKey = std::ranges::find(kTextKeys, key, &TextKey::name);
  if (textKey == std::end(kTextKeys) && key != "ca_file" && key != "position") throw SettingsError("is no setting");
  if (!node.is_string()) throw SettingsError("must be a text in quotation marks");
  const std::string& text = node.as_string()->get();

  if (key == "ca_file") {
    // A relative path counts from the settings file's folder, not the working directory: "ca.pem"
    // in /opt/game/settings.toml becomes /opt/game/ca.pem. An absolute path replaces the folder.
    settings.caFile = std::filesystem::absolute(folder / text);
    // With an error code, a failing lookup counts as "no file" instead of throwing a filesystem
    // error, which Load's handler would not catch.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(settings.caFile, ignored)) {
      throw SettingsError("there is no file " + settings.caFile.string());
    }
  } else if (key == "position") {
    const std::optional<GeoPosition> position = GeoPosition::Parse(text);
    if (!position) throw SettingsError("must be \"LATITUDE,LONGITUDE\", within 85 and 180 degrees");
    settings.position = *position;
  } else {
    std::string& field = settings.*textKey->field;
    if (textKey->kind == Kind::Host && !IsHost(text)) throw SettingsError("must be \"name\" or \"name:port\"");
    // The field still holds its default here, since TOML allows a key only once, so the default's
    // length is the required one: 32 bytes for local_data_key. Changing a default's length changes
    // what files must supply.
    if (textKey->kind == Kind::Cipher && text.size() != field.size()) {
      throw SettingsError(fmt::format("must be {} bytes long", field.size()));
    }
    field = text;
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  toml::table table;
  try {
    table = toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    const auto line = error.source().begin.line;
    throw SettingsError(
        fmt::format("{}{}: {}", file.string(), line ? fmt::format(":{}", line) : "", error.description()));
  }
  Settings settings;
  for (const auto& [key, node] : table) {
    try {
      Assign(settings, key.str(), node, file.parent_path());
    } catch (const SettingsError& reason) {
      throw SettingsError(fmt::format("{}: {}: {}", file.string(), key.str(), reason.what()));
    }
  }
  return settings;
}

void Settings::Apply() const {
  Global<Settings>() = *this;
  WebRequest::TrustOnly(caFile);
  Global<LocationService>().MoveTo(position);
}

}  // namespace fk
