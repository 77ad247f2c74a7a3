#pragma once

#include <string>

#include "tools/drive/playground.h"

// A field's cells, monsters and hit points as one line, which is the same when client and server agree.
namespace fk {
class FieldMonsterViewPanel;
class TreasureViewPanel;
}  // namespace fk

namespace fk::drive {

// The field's panels; a failure when no field is on the screen.
FieldMonsterViewPanel& MonsterPanel();
TreasureViewPanel& TreasurePanel();

std::string DescribeClientsField();
std::string DescribeServersField(Playground& play, const std::string& blockId);

}  // namespace fk::drive
