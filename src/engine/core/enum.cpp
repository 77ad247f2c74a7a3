/*
 * Turns an enum's member list, as text, into names and values.
 */
#include "engine/core/enum.h"

#include "engine/core/strings.h"

namespace fk {

std::vector<EnumMember> detail::ParseEnumDeclaration(std::string_view declaration) {
  std::vector<EnumMember> members;
  int next = 0;
  for (const std::string_view entry : SplitWords(declaration, ",")) {
    const std::vector<std::string_view> words = SplitWords(entry, " =");
    if (words.empty()) continue;
    // A given value restarts the count: "Off, On = 5, Auto" yields 0, 5 and 6.
    if (words.size() > 1) next = ToNumber<int>(words[1]).value();  // NOLINT(bugprone-unchecked-optional-access): throws
    members.push_back({words[0], next++});
  }
  return members;
}

}  // namespace fk
