/*
 * Runs the name entry: a change or submission of the input checks the name again and switches the
 * OK button to match. Derived windows can replace the setup, the check and the request.
 */
#include "ui/framework/dialogs/edit_user_name_base.h"

#include "app/widgets/ui_utility.h"

namespace fk {

FK_COMPONENT(EditUserNameBase, UIBase) {
  FK_FIELDS(m_titleLabel, m_subMessageLabel, m_nameInput, m_switchOkButon);
  FK_HANDLERS(OnClickCancel, OnClickOk, OnChangeInputNickname, OnSubmitInputNickname);
}

FK_COMPONENT(CreateUserNameWindow, EditUserNameBase) {}

void EditUserNameBase::Open() {
  // InitUI is virtual, so a derived window's own setup also runs before the window opens.
  InitUI();
  UIBase::Open();
}

void EditUserNameBase::InitUI() {
  m_titleLabel.ExecTextSetter();
  m_subMessageLabel.ExecTextSetter();
  SetNameInputText("");
  SetOkButtonEnable(true);
}

void EditUserNameBase::SetNameInputText(std::string_view text) { UIUtility::SetInputValue(m_nameInput, text); }

void EditUserNameBase::SetOkButtonEnable(bool isEnable) {
  // Content 1 stands for enabled and 0 for disabled. The switch is optional.
  if (m_switchOkButon) m_switchOkButon->UpdateTabContents(isEnable ? 1 : 0);
}

void EditUserNameBase::CheckInput() { SetOkButtonEnable(CheckNicknameString(UIUtility::GetInputValue(m_nameInput))); }

}  // namespace fk
