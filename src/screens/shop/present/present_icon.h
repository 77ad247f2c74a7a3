#pragma once

#include "model/item/present_model.h"

namespace fk {

class UIIcon;

// An icon from the template under the root, at that size and depth, framed, and with its ground if asked.
UIIcon* CreatePresentIcon(const Template& prefab, Node* root, int height, int width, int depth, bool hasBack);
// What a receipt brought: an item unframed, a monster framed. Without either the icon stays as it is.
void ShowOpenedPresent(UIIcon& icon, const ReceivePresentInfo& info);

}  // namespace fk
