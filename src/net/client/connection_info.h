#pragma once

#include <string>
#include <string_view>

namespace fk {

// Where requests and web pages go, and the resource version that requests report.
namespace ConnectionInfo {

inline constexpr char DEFAULT_RESOURCE_VER[] = "0.0.0";

// Both are empty until the bootstrap reply has come.
const std::string& ApiHost();
const std::string& WebviewHost();
void SetConnectionInfo(std::string apiHost, std::string webviewHost);

// Starts as the version stored on the device.
const std::string& ResourceVer();
void SetResourceVersion(std::string resourceVer);

std::string CreateApiUrl(std::string_view path, bool useDefaultUrl = false);
// Empty for an empty path. The path cannot change the host.
std::string CreateWebviewUrl(std::string_view path);

}  // namespace ConnectionInfo

}  // namespace fk
