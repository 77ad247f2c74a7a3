#pragma once

namespace fk::ButtonManager {

// The one rule for come-home buttons: the monster is the player's and out on a field, and if that field is the one in
// play, it stands idle there.
bool IsEnableComeHomeButton(bool isClosed, int id);

}  // namespace fk::ButtonManager
