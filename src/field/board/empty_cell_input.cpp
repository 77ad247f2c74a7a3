/*
 * Turns touches on the screen into cell presses and route drags. A press remembers its cell,
 * movements look for a monster there until one is found and its route starts, and the end of the
 * drag finishes that route.
 */
#include "field/board/empty_cell_input.h"

#include "app/geometry/cells.h"
#include "app/widgets/widget_extensions.h"
#include "engine/api.h"
#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view_panel.h"

namespace fk {

FK_COMPONENT(EmptyCellInput, Component) {}

void EmptyCellInput::OnCreate() { GetNode()->GetOrAdd<BoxCollider>()->SetSize(WidgetExtensions::screenSize()); }

void EmptyCellInput::OnPress(bool isPressed) {
  if (isPressed) OnFingerPress();
}

void EmptyCellInput::OnFingerPress() {
  // A press outside the grid must not leave the previous cell behind for a drag.
  m_firstTouchCellId.reset();
  const auto cell = CellViewPanel::instance()->GetCellPosFromTouch(Global<Input>().PointerPosition());
  if (!cell) return;
  m_firstTouchCellId = MonoExtensions::ToCellId(*cell);
  onTouchStart(*cell);
}

// Tried at every movement, so that a monster which arrives on the pressed cell is picked up.
void EmptyCellInput::BeginMonsterDrag() {
  if (!m_firstTouchCellId) return;
  m_monsterOnFirstTouch = FieldMonsterViewPanel::instance()->GetMonster(*m_firstTouchCellId);
  if (!m_monsterOnFirstTouch) return;
  m_monsterOnFirstTouch->OnDrawRouteStart();
  // Keeps further movements from starting the route again.
  m_firstTouchCellId.reset();
}

void EmptyCellInput::OnDragEnd() {
  // Cleared before the call, so a second end finds no monster.
  if (FieldMonsterView* monster = std::exchange(m_monsterOnFirstTouch, nullptr)) monster->OnDrawRouteFinish();
}

}  // namespace fk
