#pragma once

#include <string>

namespace fk {

// Throws, saying why, for a page that would exhaust the layout library's stack, memory or time. Merely sloppy HTML
// passes.
void CheckHtmlLimits(const std::string& html);

}  // namespace fk
