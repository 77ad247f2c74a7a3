/*
 * Opens the result window, picks the content for the kind of box and writes both sizes just as the
 * caller worked them out.
 */
#include "screens/shop/box_extension/ui_box_extension_result_window.h"

#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

FK_COMPONENT(UIBoxExtensionResultWindow, UIBase) {
  FK_FIELDS(m_boxNumText, m_switchExtensionType);
  FK_HANDLERS(OnClickOk);
}

void UIBoxExtensionResultWindow::Open(int shopType, int beforeNum, int afterNum) {
  UIBase::Open();
  m_switchExtensionType->UpdateTabContents(shopType);
  m_boxNumText.ExecTextSetterFormat(beforeNum, afterNum);
}

}  // namespace fk
