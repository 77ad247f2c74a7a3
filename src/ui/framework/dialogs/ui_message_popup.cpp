/*
 * Shows a message and closes it after m_autoCloseTime or at a new press.
 */
#include "ui/framework/dialogs/ui_message_popup.h"

#include "app/widgets/ui_utility.h"

namespace fk {

FK_COMPONENT(UIMessagePopup, UIBase) { FK_FIELDS(m_messageLabel, m_autoCloseTime); }

void UIMessagePopup::Open(std::string msg) {
  Open();
  UIUtility::SetLabel(m_messageLabel, msg);
  ExecuteAction(Bind(this, &UIBase::Close), m_autoCloseTime);
}

void UIMessagePopup::Update() {
  const bool isDown = Global<Input>().IsPointerDown();
  // The state is recorded even before the popup is open, so a press already seen then and still
  // held does not close it.
  const bool wasDown = std::exchange(m_wasPointerDown, isDown);
  if (IsOpend() && isDown && !wasDown) Close();
}

}  // namespace fk
