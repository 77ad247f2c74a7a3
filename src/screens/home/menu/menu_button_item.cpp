/*
 * Writes the text to both labels, whichever look is showing, so switching the look through the
 * optional tab needs no new text.
 */
#include "screens/home/menu/menu_button_item.h"

namespace fk {

FK_COMPONENT(MenuButtonItem, Component) { FK_FIELDS(m_disableButtonLabel, m_enableButtonLabel, m_buttonTab); }

void MenuButtonItem::UpdateButtonEnable(bool isEnable) {
  if (m_buttonTab) m_buttonTab->UpdateTabContents(isEnable);
}

void MenuButtonItem::UpdateButtonLabel(const std::string& text) {
  m_disableButtonLabel->SetText(text);
  m_enableButtonLabel->SetText(text);
}

}  // namespace fk
