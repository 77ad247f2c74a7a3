// The addresses that pages refer to.
#pragma once

#include <string>
#include <string_view>

namespace fk::WebAddress {

// The absolute address that a reference on the page at `base` means; empty when it is malformed.
std::string Resolve(const std::string& base, std::string_view reference);

// Percent-encodes what may not appear in an address. Reserved characters and what is already encoded stay.
std::string EscapeWhole(std::string_view address);

// Only these are ever fetched, so that a page cannot reach the device's files.
bool IsSecure(std::string_view address);

std::string_view WithoutFragment(std::string_view address);
std::string_view Fragment(std::string_view address);

}  // namespace fk::WebAddress
