/*
 * Fills a purchase confirmation with the item's name, its icon and the stone total before and
 * after, and passes the player's two choices on when it opens.
 */
#include "screens/shop/shop/confirm_buy_item_shop_window.h"

#include "model/account/user_model.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {

FK_COMPONENT(ConfirmBuyItemShopWindow, ChoiceWindow) { FK_FIELDS(m_resourceNumText, m_itemNameText, m_icon); }

void ConfirmBuyItemShopWindow::InitUI(const std::string& itemName, int useNum, int iconId) {
  const int64_t before = UserModel::GetModel()->Self()->TotalColorStone();
  // The second number is a preview: a total of 50 and a useNum of 5 show 50 and 45, and nothing is
  // spent here.
  UpdateResourceNumLabel(before, before - useNum);
  m_icon->SetIconByIconId(iconId);
  m_itemNameText.ExecTextSetterFormat(itemName);
}

void ConfirmBuyItemShopWindow::Open(Action onClickOkButton, Action onClickCancelButton) {
  UIBase::Open();
  SetChoices(std::move(onClickOkButton), std::move(onClickCancelButton));
}

void ConfirmBuyItemShopWindow::UpdateResourceNumLabel(int64_t before, int64_t after) {
  m_resourceNumText.ExecTextSetterFormat(before, after);
}

}  // namespace fk
