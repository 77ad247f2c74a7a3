/*
 * Reads the build's JSON manifest into a plain struct and keeps the result for the whole program.
 * GetBuildInfo loads the built-in resource on first use and hands its text to Parse, which turns a
 * JSON error into a warning and an empty result. Only a success is kept, so after a failure the
 * next call reads, and warns, again.
 */
#include "ui/framework/loading/build_manifest_info.h"

#include <nlohmann/json.hpp>

#include "app/util/format.h"
#include "app/util/text_forms.h"
#include "engine/api.h"

namespace fk {
namespace {

using Json = nlohmann::json;

constexpr char kManifestName[] = "BuildManifest.json";

// A type of its own, under which Global keeps the one shared copy.
struct LoadedManifest {
  std::optional<BuildManifestInfoParam> buildInfo;
};

BuildManifestInfoParam FromJson(const Json::object_t& object) {
  BuildManifestInfoParam info;
  // Maps each JSON key to the field of info that it fills; keys not listed here, apart from
  // localBundles, are ignored.
  const std::map<std::string, std::string*> texts = {{"cloudBuildTargetName", &info.cloudBuildTargetName},
                                                     {"buildNumber", &info.buildNumber},
                                                     {"scmCommitId", &info.scmCommitId},
                                                     {"buildStartTime", &info.buildStartTime},
                                                     {"projectId", &info.projectId},
                                                     {"bundleId", &info.bundleId},
                                                     {"scmBranch", &info.scmBranch},
                                                     {"engineVersion", &info.engineVersion},
                                                     {"localBundlesRelativePath", &info.localBundlesRelativePath}};
  for (const auto& [key, value] : object) {
    // Reading a null as a string or a list would throw and lose the whole manifest.
    if (value.is_null()) continue;
    if (key == "localBundles") value.get_to(info.localBundles);
    // A build number of 42 becomes "42". Other types, such as true, throw here, and Parse then
    // gives up on the whole manifest.
    if (texts.contains(key)) *texts.at(key) = value.is_number() ? value.dump() : value.get<std::string>();
  }
  return info;
}

}  // namespace

std::optional<BuildManifestInfoParam> BuildManifestInfo::Parse(std::string_view json) {
  try {
    // Asking for an object makes valid JSON of another kind, such as a list, fail as well.
    const BuildManifestInfoParam info = FromJson(Json::parse(json).get<Json::object_t>());
    Log::Info("Loaded the build manifest\n" + JsonExtensions::PrettifyJson(json));
    return info;
  } catch (const Json::exception& error) {
    Log::Warning(
        Format("Could not deserialise the build manifest: {0}\n{1}", error.what(), JsonExtensions::PrettifyJson(json)));
    return std::nullopt;
  }
}

const BuildManifestInfoParam* BuildManifestInfo::GetBuildInfo() {
  // A reference, so that the assignment below fills the shared copy.
  std::optional<BuildManifestInfoParam>& info = Global<LoadedManifest>().buildInfo;
  if (!info) {
    if (const std::optional<std::string> json = Resources::BuiltIn().Read(kManifestName)) {
      info = Parse(*json);
    } else {
      Log::Warning(Format("The build manifest {0} was not found", kManifestName));
    }
  }
  // Points into the shared copy, which the caller does not own.
  return info ? &*info : nullptr;
}

}  // namespace fk
