#pragma once

#include <string>
#include <string_view>

// Turns names and addresses into file names. It protects nothing.
namespace fk::MD5Utility {

// The digest as 32 lower-case hexadecimal digits.
std::string CalcMd5(std::string_view text);

}  // namespace fk::MD5Utility
