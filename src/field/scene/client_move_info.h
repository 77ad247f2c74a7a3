#pragma once

#include "battle/protocol/messages.h"
#include "engine/core/ref.h"

namespace fk {

class FieldMonsterView;

// One step of a move, as the client replays it.
struct ClientMoveInfo {
  CellId from = 0;
  CellId to = 0;
  // Where the whole move ends.
  CellId end = 0;
  // Whoever still stands on `from` when the step is reported.
  Ref<FieldMonsterView> prevPosMonster;
  bool isNotifyDone = false;
};

}  // namespace fk
