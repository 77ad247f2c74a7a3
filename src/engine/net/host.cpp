/*
 * Cuts off and checks a port, then tests what is left against the characters allowed for its form.
 */
#include "engine/net/host.h"

#include <cstdint>

#include "engine/core/strings.h"

namespace fk {
namespace {

constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.";
constexpr std::string_view kIpv6Characters = "0123456789abcdefABCDEF:.";

bool ConsistsOf(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

bool IsHost(std::string_view text) {
  // In "[::1]" the last colon belongs to the address; "[::1]:443" is cut to "[::1]".
  if (const size_t colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
    // Port 0, an empty port and 65536, which overflows 16 bits, are all refused.
    if (ToNumber<uint16_t>(text.substr(colon + 1)).value_or(0) == 0) return false;
    text = text.substr(0, colon);
  }
  if (text.starts_with('[') && text.ends_with(']')) {
    return ConsistsOf(text.substr(1, text.size() - 2), kIpv6Characters);
  }
  return ConsistsOf(text, kNameCharacters);
}

}  // namespace fk
