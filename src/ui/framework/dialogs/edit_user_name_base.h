#pragma once

#include <string>

#include "ui/framework/text/text_setter.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// A window that asks for the player's name, and whose OK works only while there is one.
class EditUserNameBase : public UIBase {
  FK_TYPE(EditUserNameBase);

 public:
  void Open() override;
  virtual void InitUI();
  void SetNameInputText(std::string_view text);
  void SetOkButtonEnable(bool isEnable);

  virtual void OnClickCancel() { Close(); }
  virtual void OnClickOk() { RequestEditUserName(); }
  virtual void OnChangeInputNickname() { CheckInput(); }
  virtual void OnSubmitInputNickname() { CheckInput(); }
  virtual void RequestEditUserName() {}
  virtual bool CheckNicknameString(const std::string& nickname) const { return !nickname.empty(); }

 protected:
  TextSetterData m_titleLabel, m_subMessageLabel;
  Ref<TextInput> m_nameInput;
  Ref<UITabContents> m_switchOkButon;

 private:
  void CheckInput();
};

// The base window as it is.
class CreateUserNameWindow : public EditUserNameBase {
  FK_TYPE(CreateUserNameWindow);
};

}  // namespace fk
