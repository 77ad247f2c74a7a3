/*
 * Keeps the two hosts and the resource version in one global record and builds addresses from
 * them. SetConnectionInfo must run before an address on the received hosts is built; until then
 * only the default API host gives a complete one.
 */
#include "net/client/connection_info.h"

#include <fmt/format.h>

#include "app/core/define.h"
#include "engine/core/global.h"
#include "net/client/api_hooks.h"

namespace fk {
namespace {

struct Connection {
  std::string apiHost;
  std::string webviewHost;
  // Unset means that no version has been read or set yet, which differs from an empty string.
  std::optional<std::string> resourceVer;
};

std::string CreateUrl(std::string_view scheme, std::string_view host, std::string_view path) {
  // The added slash ends the host: without it, host "a.b" and path ".c" would join into "a.b.c".
  // Paths "x" and "/x" give the same address.
  return fmt::format("{}://{}{}{}", scheme, host, path.starts_with('/') ? "" : "/", path);
}

}  // namespace

const std::string& ConnectionInfo::ApiHost() { return Global<Connection>().apiHost; }
const std::string& ConnectionInfo::WebviewHost() { return Global<Connection>().webviewHost; }

void ConnectionInfo::SetConnectionInfo(std::string apiHost, std::string webviewHost) {
  Global<Connection>().apiHost = std::move(apiHost);
  Global<Connection>().webviewHost = std::move(webviewHost);
}

const std::string& ConnectionInfo::ResourceVer() {
  auto& version = Global<Connection>().resourceVer;
  // The stored version is looked up once, on the first call. If SetResourceVersion runs earlier,
  // the stored one is never read.
  if (!version) {
    const std::string stored = Global<ApiHooks>().StoredResourceVersion();
    version = stored.empty() ? DEFAULT_RESOURCE_VER : stored;
  }
  return *version;
}

void ConnectionInfo::SetResourceVersion(std::string resourceVer) {
  Global<Connection>().resourceVer = std::move(resourceVer);
}

std::string ConnectionInfo::CreateApiUrl(std::string_view path, bool useDefaultUrl) {
  return CreateUrl(Define::Api::SCHEME, useDefaultUrl ? Define::Api::DEFAULT_HOST() : ApiHost(), path);
}

std::string ConnectionInfo::CreateWebviewUrl(std::string_view path) {
  // Without this test an empty path would give the address of the host's root.
  return path.empty() ? "" : CreateUrl(Define::Webview::SCHEME, WebviewHost(), path);
}

}  // namespace fk
