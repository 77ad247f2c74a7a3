/*
 * Fills the purchase confirmation for one offer and hands that offer back on OK; the purchase
 * itself is left to the caller.
 */
#include "screens/shop/box_extension/confirm_buy_box_shop_window.h"

#include "model/account/user_model.h"

namespace fk {

FK_COMPONENT(ConfirmBuyBoxShopWindow, ChoiceWindow) {
  FK_FIELDS(m_itemNameText, m_beforeResourceText, m_afterResourceText);
}

void ConfirmBuyBoxShopWindow::Open(const BoxShopItemInfo& info, Callback<void(const BoxShopItemInfo&)> onClickOkButton,
                                   Action onClickCancelButton) {
  // The offer is captured by value, so OK passes on what was shown even if the caller's own has
  // changed.
  SetChoices(Unowned([onClickOkButton, info] { onClickOkButton(info); }), std::move(onClickCancelButton));
  m_shopItemInfo = info;
  InitUI(info);
  UIBase::Open();
}

void ConfirmBuyBoxShopWindow::InitUI(const BoxShopItemInfo& info) {
  const int64_t before = UserModel::GetModel()->Self()->TotalColorStone();
  // A balance of 100 and a price of 30 show 100 and 70. Nothing is checked here, so a caller that
  // skips the balance check gets a negative figure.
  UpdateResourceNumLabel(before, before - info.Price);
  m_itemNameText.ExecTextSetterFormat(info.Name);
}

void ConfirmBuyBoxShopWindow::UpdateResourceNumLabel(int64_t before, int64_t after) {
  m_beforeResourceText.ExecTextSetterFormat(before);
  m_afterResourceText.ExecTextSetterFormat(after);
}

}  // namespace fk
