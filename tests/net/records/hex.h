#pragma once

#include <sstream>

#include "net/records/wire_types.h"

namespace fk {

// Bytes from blank-separated words: a hexadecimal byte, or 'text for a short MessagePack string.
inline Bytes Hex(const std::string& words) {
  Bytes bytes;
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    if (word[0] == '\'') {
      bytes.push_back(0xa0 + word.size() - 1);
      bytes.insert(bytes.end(), word.begin() + 1, word.end());
    } else {
      bytes.push_back(std::stoi(word, nullptr, 16));
    }
  }
  return bytes;
}

}  // namespace fk
