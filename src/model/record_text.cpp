/*
 * Reads record text as dates or integer lists, giving an empty list when the text yields none.
 */
#include "model/record_text.h"

#include "app/util/parse_util.h"

namespace fk {

std::optional<DateTime> DateOf(const WireText& text) { return ParseUtil::ParseNullableDateTime(text); }

std::vector<int> IntListOf(const WireText& text) {
  return ParseUtil::SplitIntArray(text, 0).value_or(std::vector<int>());
}

}  // namespace fk
