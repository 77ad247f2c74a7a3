#pragma once

#include "server/api/web_api.h"
#include "server/delays.h"
#include "server/web/faults.h"
#include "server/web/https_server.h"
#include "server/web/pages.h"

namespace fk::server {

// All that is served over HTTPS: the web API for a POST, and bundles, map tiles and pages for a GET.
class Site {
 public:
  // Its answers are late as the delays say.
  Site(World& world, const std::filesystem::path& contentDir, Delays& delays);
  ~Site();

  const std::string& Host() const { return m_host; }

  WebApi api;
  Faults faults;

 private:
  HttpReply Serve(const HttpRequest& request);
  HttpReply Answer(const HttpRequest& request, const std::optional<Faults::Fault>& fault);
  HttpReply Get(const HttpRequest& request);

  World& m_world;
  Delays& m_delays;
  std::filesystem::path m_bundleDir;
  Pages m_pages;
  std::string m_host;
  HttpsServer m_https;  // last, so that its threads end before what they use
};

}  // namespace fk::server
