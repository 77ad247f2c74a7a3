#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/texture.h"

namespace fk {

// A page's text and the files that it refers to, by their absolute addresses. One that failed to load is there but
// empty.
struct PageFiles {
  std::string address;
  std::string html;
  std::map<std::string, std::string> styleSheets;
  std::map<std::string, TexturePtr> images;
};

// What a page asked for while it was laid out, and did not have.
struct MissingFiles {
  std::set<std::string> styleSheets;
  std::set<std::string> images;
};

}  // namespace fk
