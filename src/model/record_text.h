#pragma once

#include "app/util/date_time.h"
#include "net/records/wire_types.h"

namespace fk {

// Readers of the dates and the number lists, such as "[1,10]", that records carry as text.
std::optional<DateTime> DateOf(const WireText& text);
std::vector<int> IntListOf(const WireText& text);

}  // namespace fk
