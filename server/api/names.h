#pragma once

#include <string>

#include "server/state/masters.h"

namespace fk::server {

// Returns a name without the blanks around it. Refuses one that is too long or too short, counted in characters, or
// that holds a forbidden word, a control character or bytes that are not UTF-8.
std::string CheckedName(const Masters& masters, std::string name, size_t shortest);

}  // namespace fk::server
