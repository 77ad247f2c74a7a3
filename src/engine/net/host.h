#pragma once

#include <string_view>

namespace fk {

// True for a host name, an IPv4 address or a bracketed IPv6 address, each with or without a port, and nothing more:
// what may stand between "https://" and the path without changing where the address leads. A host name has letters,
// digits, hyphens and dots only, as the rules for host names say; an underscore is not among them.
bool IsHost(std::string_view text);

}  // namespace fk
