#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "server/state/world.h"
#include "server/web/https_server.h"

namespace fk::server {

// The web pages: each file of content/server/pages inside the layout that they share, with its {{fields}} filled in.
class Pages {
 public:
  Pages(World& world, const std::filesystem::path& folder);

  std::optional<std::string> Render(const HttpRequest& request) const;

 private:
  std::string Field(const std::string& name, const HttpRequest& request) const;

  World& m_world;
  std::string m_layout;
  std::map<std::string, std::string> m_pages;  // by path, without ".html"
};

}  // namespace fk::server
