#pragma once

#include <string>
#include <string_view>

namespace fk::server {

// Unguessable capitals and digits, five bits to a character, leaving out those that are easily misread.
std::string RandomCode(size_t length);

// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

// A salted, slow hash that carries its salt, and the test of a password against one.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view hash);

}  // namespace fk::server
