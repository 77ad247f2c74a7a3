#pragma once

#include "tools/drive/scenario.h"

// Touches, through the same queue as a real finger's.
namespace fk::drive {

// Takes "X Y" or a node's path. For a node, waits until it stands still in an open window with nothing over it.
Vec2 TakePlace(StepCall& call);

void FingerDown(Playground& play, Vec2 place);
// At an even, unhurried pace.
void FingerMove(Playground& play, Vec2 to);
void FingerUp(Playground& play);
void Tap(Playground& play, Vec2 place);
// Long enough for a long press, unless told otherwise.
void Press(Playground& play, Vec2 place, std::optional<double> seconds = {});

}  // namespace fk::drive
