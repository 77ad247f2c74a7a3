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
// Where the node is, once it is on the screen and settled.
Vec2 AwaitPlace(Playground& play, const std::string& path, double seconds = Playground::kPatienceSeconds);
// A tap on a button once it takes taps. A tap that it stopped taking before the finger was lifted, as the game may
// switch it off at any frame, is made again, as a player would.
void TapEnabled(Playground& play, const std::string& path);
// What stands over the node and takes a touch in its middle, which it names; fails when a touch there would reach the
// node, or land on something behind it.
const Node& RequireCover(Playground& play, const std::string& path);
// A tap where the node is, which something over it must take.
void TapCovered(Playground& play, const std::string& path);
// Waits until the node's window is closing with nothing over the node, and taps it then; fails when the window has gone
// before the finger is lifted.
void TapClosing(Playground& play, const std::string& path);
// Long enough for a long press, unless told otherwise.
void Press(Playground& play, Vec2 place, std::optional<double> seconds = {});

}  // namespace fk::drive
