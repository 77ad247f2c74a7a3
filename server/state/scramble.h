#pragma once

#include <cstdint>
#include <initializer_list>

namespace fk::server {

// A random-looking number that depends on nothing but these three: what gives each place its lasting character.
constexpr uint32_t Scramble(int a, int b, int c) {
  uint64_t state = 0;
  for (const int value : {a, b, c}) {
    state = (state + static_cast<uint32_t>(value) + 0x9e3779b97f4a7c15) * 0xbf58476d1ce4e5b9;
    state = (state ^ (state >> 29)) * 0x94d049bb133111eb;
    state ^= state >> 32;
  }
  return static_cast<uint32_t>(state);
}

}  // namespace fk::server
