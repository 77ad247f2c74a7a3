#pragma once

#include "net/client/api_callbacks.h"
#include "net/records/account/account_settings.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Brings an account to this device by its user code and password, in place of the one that is here.
class TakeOverDeviceWindow : public UIBase {
  FK_TYPE(TakeOverDeviceWindow);

 public:
  static constexpr int CATEGORY_NUM = 5000;

  void Open() override;
  void Close() override;

  // Runs before the title starts afresh. It is dropped when the window closes.
  Action onCompleteTakeover;

 private:
  void ClearInputText(bool passwordOnly);
  bool CheckInputPassword() const { return !m_inputId->Value().empty() && !m_inputPassword->Value().empty(); }
  void UpdateOkButton() { m_switchOkButton->UpdateTabContents(CheckInputPassword()); }
  void OnTakenOver(const ResponseUserTakeoverData& reply);
  bool OnRefused(const ResponseDataBase* reply);

  void OnChangeInputId() { UpdateOkButton(); }
  void OnChangeInputPassword() { UpdateOkButton(); }
  void OnClickCloseButton() { Close(); }
  void OnClickTakeOverButton();
  void OnClickTakeoverInstructionsButton();

  Ref<UITabContents> m_switchOkButton;
  Ref<TextInput> m_inputId, m_inputPassword;
};

}  // namespace fk
