#pragma once

#include "net/client/api_callbacks.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Sets the password for a take-over, which the player types twice.
class InputTakeOverPasswordWindow : public UIBase {
  FK_TYPE(InputTakeOverPasswordWindow);

 public:
  static constexpr int CATEGORY_NUM = 1080;

  void Open() override;
  void Close() override;

  // The password has changed. It is dropped when the window closes.
  Action onReturnWindow;

 private:
  void ClearInputText();
  bool CheckInputPassword() const;
  void UpdateOkButton() { m_switchOkButton->UpdateTabContents(CheckInputPassword()); }
  bool OnRefused(const ResponseDataBase* reply);

  void OnChangeInputPassword() { UpdateOkButton(); }
  void OnClickCancelButton() { Close(); }
  void OnClickOkButton();

  Ref<UITabContents> m_switchOkButton;
  Ref<TextInput> m_inputPassword1, m_inputPassword2;
};

}  // namespace fk
