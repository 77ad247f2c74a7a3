#pragma once

namespace fk {

// Hands what the window has received to Input, and keeps the input method on while a text field has the keyboard.
// Returns false when the player has closed the window.
bool PumpWindowEvents();

}  // namespace fk
