/*
 * Looks up the dialog's texts by key and opens the common window with them.
 */
#include "screens/monster/confirm/text_dialog.h"

#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

void TextDialog::Open(Action onClickOkButton) const {
  // Holds a copy of the keys, so the callback does not depend on this TextDialog still existing
  // when the window arrives.
  const auto open = [keys = *this, onClickOkButton](UICommonWindow* window) {
    if (!window) return;
    window->OpenConfirmWindow(MasterText(keys.category, keys.title), MasterText(keys.category, keys.message),
                              MasterText(keys.category, keys.button), onClickOkButton, false);
  };
  UIManager::CreateUI<UICommonWindow>(ResourceId::CommonWindow, Unowned(open));
}

}  // namespace fk
