#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

// What a build pipeline says of the build. A key that is missing or null leaves its field empty.
struct BuildManifestInfoParam {
  std::string cloudBuildTargetName, buildNumber, scmCommitId, buildStartTime, projectId, bundleId, scmBranch;
  std::string engineVersion, localBundlesRelativePath;
  std::vector<std::string> localBundles;
};

namespace BuildManifestInfo {

// From the built-in "BuildManifest.json"; null, with a warning, while that is missing or unreadable.
const BuildManifestInfoParam* GetBuildInfo();
// Nothing, with a warning, for a text that is no manifest.
std::optional<BuildManifestInfoParam> Parse(std::string_view json);

}  // namespace BuildManifestInfo
}  // namespace fk
