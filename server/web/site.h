#pragma once

#include "server/api/web_api.h"
#include "server/web/faults.h"
#include "server/web/https_server.h"
#include "server/web/pages.h"

namespace fk::server {

// All that is served over HTTPS: the web API for a POST, and bundles, map tiles and pages for a GET.
class Site {
 public:
  Site(World& world, const std::filesystem::path& contentDir);
  ~Site();

  const std::string& Host() const { return m_host; }

  WebApi api;
  Faults faults;

 private:
  HttpReply Serve(const HttpRequest& request);
  HttpReply Answer(const HttpRequest& request, const std::optional<Faults::Fault>& fault);
  HttpReply Get(const HttpRequest& request);

  World& m_world;
  std::filesystem::path m_bundleDir;
  Pages m_pages;
  std::string m_host;
  HttpsServer m_https;  // last, so that its threads end before what they use
};

}  // namespace fk::server
