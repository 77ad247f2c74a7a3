#pragma once

#include <optional>
#include <string_view>

#include "net/records/wire_types.h"

namespace fk::server {

// Answers the client's codec test scene. `path` lies below the test server's own; the body is a record in an LZ4
// frame, and the reply a bare record. Nothing for an unknown path or an unreadable body.
std::optional<Bytes> AnswerCodecTest(std::string_view path, std::string_view body);

}  // namespace fk::server
