#pragma once

#include <optional>

#include "battle/protocol/messages.h"
#include "engine/core/event.h"
#include "engine/input/collider.h"

namespace fk {

class FieldMonsterView;

// The field's touch catcher: it reports a press on a cell, and turns a drag from a monster into the start and the
// finish of that monster's route. A monster's own touch box hands its presses and drags on to these handlers.
class EmptyCellInput : public Component, public PointerHandler {
  FK_TYPE(EmptyCellInput);

 public:
  void OnFingerPress();
  void OnPress(bool isPressed) override;
  void OnDragStart() override { BeginMonsterDrag(); }
  void OnDrag(Vec2 /*delta*/) override { BeginMonsterDrag(); }
  void OnDragEnd() override;

  // With the cell's position.
  Event<Vec2> onTouchStart;

 private:
  void OnCreate() override;
  void BeginMonsterDrag();

  // Until a monster has been found on it.
  std::optional<CellId> m_firstTouchCellId;
  Ref<FieldMonsterView> m_monsterOnFirstTouch;
};

}  // namespace fk
