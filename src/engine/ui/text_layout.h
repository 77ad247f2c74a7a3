#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace fk {

// A text broken into lines at one font size.
struct TextLayout {
  struct Character {
    char32_t code;
    bool hasColor = false;  // from markup
    Color color;
    float x = 0;  // from the start of its line
  };
  struct Line {
    size_t first, end;
    float width;
  };

  // With markup, "[RRGGBB]" begins a colour and "[-]" ends it.
  void SetText(std::string_view text, bool readsMarkup);
  // Breaks at blanks, between ideographs, and within a word only where that alone is too wide.
  void Wrap(int size, float maxWidth);
  float Width() const;

  std::vector<Character> characters;
  std::vector<Line> lines;
  int fontSize = 0;
  bool splitsWord = false;
};

}  // namespace fk
