#include "screens/shop/shop/confirm_buy_item_shop_window.h"

#include "model/account/user_model.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {

FK_COMPONENT(ConfirmBuyItemShopWindow, UIBase) {
  FK_FIELDS(m_resourceNumText, m_itemNameText, m_icon);
  FK_HANDLERS(OnClickOKButton, OnClickCancelButton);
}

void ConfirmBuyItemShopWindow::InitUI(const std::string& itemName, int useNum, int iconId) {
  const int64_t before = UserModel::GetModel()->Self()->TotalColorStone();
  UpdateResourceNumLabel(before, before - useNum);
  m_icon->SetIconByIconId(iconId);
  m_itemNameText.ExecTextSetterFormat(itemName);
}

void ConfirmBuyItemShopWindow::Open(Action onClickOkButton, Action onClickCancelButton) {
  UIBase::Open();
  m_onClickOk = std::move(onClickOkButton);
  m_onClickCancel = std::move(onClickCancelButton);
}

void ConfirmBuyItemShopWindow::UpdateResourceNumLabel(int64_t before, int64_t after) {
  m_resourceNumText.ExecTextSetterFormat(before, after);
}

void ConfirmBuyItemShopWindow::OnClickOKButton() {
  if (IsClosing()) return;
  m_onClickCancel = {};
  std::exchange(m_onClickOk, {})();
  Close();
}

void ConfirmBuyItemShopWindow::OnClickCancelButton() {
  if (IsClosing()) return;
  m_onClickOk = {};
  std::exchange(m_onClickCancel, {})();
  Close();
}

}  // namespace fk
