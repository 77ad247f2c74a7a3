/*
 * Creates a present's icon and later fills it with the contents; the picture stays unset until
 * ShowOpenedPresent() is called.
 */
#include "screens/shop/present/present_icon.h"

#include "ui/framework/icons/ui_icon.h"

namespace fk {

UIIcon* CreatePresentIcon(const Template& prefab, Node* root, int height, int width, int depth, bool hasBack) {
  auto* icon = prefab.Instantiate<UIIcon>(root);
  icon->SetSize(height, width);
  icon->SetSpritesDepth(depth);
  icon->SetBackActive(hasBack);
  icon->SetFrameActive(true);
  return icon;
}

void ShowOpenedPresent(UIIcon& icon, const ReceivePresentInfo& info) {
  if (info.ItemData) {
    icon.SetFrameActive(false);
    icon.SetIcon(info.ItemData);
  } else if (info.MonsterData) {
    // The frame is switched on again because a reused icon may have shown an unframed item before.
    icon.SetFrameActive(true);
    icon.SetIcon(info.MonsterData);
  }
}

}  // namespace fk
