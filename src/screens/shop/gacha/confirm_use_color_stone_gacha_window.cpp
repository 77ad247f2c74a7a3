/*
 * Shows what a draw costs and runs the action of the button that is tapped. InitUI writes the
 * figures and Open stores the actions; the two are independent, so a caller needs both.
 */
#include "screens/shop/gacha/confirm_use_color_stone_gacha_window.h"

#include "model/account/user_model.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

FK_COMPONENT(ConfirmUseColorStoneGachaWindow, UIBase) {
  FK_FIELDS(m_switchResourceType, m_messageCoinText, m_messageColorStoneText, m_beforeResourceNumText,
            m_afterResourceNumText);
  FK_HANDLERS(OnClickOKButton, OnClickCancelButton);
}

void ConfirmUseColorStoneGachaWindow::InitUI(int64_t useNum, int gachaCount, ApiDefine::ResourceType type) {
  const auto self = UserModel::GetModel()->Self();
  const bool isCoin = type == ApiDefine::ResourceType::Coin;
  // The type must be Coin or ColorStone. For another one, the balance and message would be those
  // of colour stones but the content that of coins.
  const int64_t balance = isCoin ? self->Coin : self->TotalColorStone();
  (isCoin ? m_messageCoinText : m_messageColorStoneText).ExecTextSetterFormat(useNum, gachaCount);
  m_switchResourceType->UpdateTabContents(type == ApiDefine::ResourceType::ColorStone ? 1 : 0);
  m_beforeResourceNumText.ExecTextSetterFormat(balance);
  // This can be negative: a balance of 100 and a cost of 300 show -200.
  m_afterResourceNumText.ExecTextSetterFormat(balance - useNum);
}

void ConfirmUseColorStoneGachaWindow::Open(Action onClickOk, Action onClickCancel) {
  UIBase::Open();
  // Both actions are replaced at every such opening, so an omitted cancel action leaves none from
  // before.
  m_onClickOk = std::move(onClickOk);
  m_onClickCancel = std::move(onClickCancel);
}

// Each button runs its own action once, and drops the other's.
void ConfirmUseColorStoneGachaWindow::OnClickOKButton() {
  if (IsClosing()) return;
  m_onClickCancel = {};
  // The member is emptied before the action runs, so the action cannot be started a second time
  // from within itself.
  if (const Action ok = std::exchange(m_onClickOk, {})) ok();
  Close();
}

void ConfirmUseColorStoneGachaWindow::OnClickCancelButton() {
  if (IsClosing()) return;
  m_onClickOk = {};
  if (const Action cancel = std::exchange(m_onClickCancel, {})) cancel();
  Close();
}

}  // namespace fk
