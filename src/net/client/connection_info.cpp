#include "net/client/connection_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "app/core/define.h"
#include "engine/core/global.h"
#include "net/client/api_hooks.h"

namespace fk {
namespace {

struct Connection {
  std::string apiHost;
  std::string webviewHost;
  std::optional<std::string> resourceVer;
};

bool ConsistsOf(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

bool IsPort(std::string_view text) {
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port != 0;
}

std::string CreateUrl(std::string_view scheme, std::string_view host, std::string_view path) {
  return fmt::format("{}://{}{}{}", scheme, host, path.starts_with('/') ? "" : "/", path);
}

}  // namespace

const std::string& ConnectionInfo::ApiHost() { return Global<Connection>().apiHost; }
const std::string& ConnectionInfo::WebviewHost() { return Global<Connection>().webviewHost; }

void ConnectionInfo::SetConnectionInfo(std::string apiHost, std::string webviewHost) {
  Global<Connection>().apiHost = std::move(apiHost);
  Global<Connection>().webviewHost = std::move(webviewHost);
}

bool ConnectionInfo::IsValidHost(std::string_view host) {
  if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
    if (!IsPort(host.substr(colon + 1))) return false;
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) {
    return ConsistsOf(host.substr(1, host.size() - 2), "0123456789abcdefABCDEF:.");
  }
  return ConsistsOf(host, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.");
}

const std::string& ConnectionInfo::ResourceVer() {
  auto& version = Global<Connection>().resourceVer;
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
  return path.empty() ? "" : CreateUrl(Define::Webview::SCHEME, WebviewHost(), path);
}

}  // namespace fk
