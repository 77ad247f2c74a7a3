#pragma once

#include <string>

#include "tools/drive/playground.h"

// A field's cells, monsters and hit points as one line, which is the same when client and server agree.
namespace fk::drive {

std::string DescribeClientsField();
std::string DescribeServersField(Playground& play, const std::string& blockId);

}  // namespace fk::drive
