#pragma once

#include <cstdint>

#include "net/client/api_define.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UITabContents;

// Asks whether to pay for a draw, with the balance before and after. It shows what was given and always lets OK
// through; the balance is checked by whoever draws.
class ConfirmUseColorStoneGachaWindow : public UIBase {
  FK_TYPE(ConfirmUseColorStoneGachaWindow);

 public:
  void InitUI(int64_t useNum, int gachaCount, ApiDefine::ResourceType type);
  using UIBase::Open;
  void Open(Action onClickOk, Action onClickCancel = {});

 private:
  void OnClickOKButton();
  void OnClickCancelButton();

  // Content 0 is the look of coins, 1 that of colour stones.
  Ref<UITabContents> m_switchResourceType;
  TextSetterData m_messageCoinText;
  TextSetterData m_messageColorStoneText;
  TextSetterData m_beforeResourceNumText;
  TextSetterData m_afterResourceNumText;
  Action m_onClickOk;
  Action m_onClickCancel;
};

}  // namespace fk
