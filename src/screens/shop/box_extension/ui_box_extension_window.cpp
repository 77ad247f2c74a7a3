/*
 * Runs the window that sells one extension of a box. Each opening requests the shop list, waits
 * for it, picks an offer and fills the texts; a tap on the button then buys that stored offer. The
 * subclasses supply only the present limit, whereas m_shopType picks the offer, so both must mean
 * the same box.
 */
#include "screens/shop/box_extension/ui_box_extension_window.h"

#include <algorithm>

#include "app/widgets/ui_utility.h"
#include "model/account/user_model.h"
#include "screens/shop/box_extension/box_purchase.h"
#include "screens/shop/shop/item_shop_list.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(UIBoxExtensionWindow, UIBase) {
  FK_FIELDS(m_messageText, m_colorstoneNumText, m_colorstoneNumMinusText, m_boxNameText, m_boxNumText, m_shopType,
            m_switchOffer, m_extensionButton);
  FK_HANDLERS(OnClickExtention);
}

Routine UIBoxExtensionWindow::OpenAnimationPreprocessingAction() {
  // Both are left over from the last opening. Without an offer ExtendBox returns at once, so
  // nothing can be bought before the list is in; m_isBuying stays set after a purchase and would
  // block the next one.
  m_shopItemInfo.reset();
  m_isBuying = false;
  const Flag listed;
  BoxShopModel::GetModel()->RequestBoxShopList(listed.Setter());
  co_await listed;
  m_shopItemInfo = GetShopItemInfo();
  ShowOffer();
}

std::optional<BoxShopItemInfo> UIBoxExtensionWindow::GetShopItemInfo() const {
  std::vector<std::shared_ptr<BoxShopItemInfo>> offers = BoxShopModel::GetModel()->BoxShopItemDic().Values();
  // Sorting by price makes the first match the cheapest: from Item 50, Monster 30 and Item 20, the
  // type Item gets 20. Equal prices keep the model's order, and only this local vector is
  // reordered.
  std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer->Price; });
  const auto found = std::ranges::find(offers, m_shopType, [](const auto& offer) { return offer->Type; });
  return found == offers.end() ? std::nullopt : std::optional(**found);
}

// Also false without an offer, so callers test for the offer first and can then read false as a
// shortage.
bool UIBoxExtensionWindow::IsEnoughColorStone() const {
  return m_shopItemInfo && ItemShopList::CheckResource(ApiDefine::ResourceType::ColorStone, m_shopItemInfo->Price);
}

// Without an offer, no figure is shown and nothing can be bought.
void UIBoxExtensionWindow::ShowOffer() {
  const bool hasOffer = m_shopItemInfo.has_value();
  m_switchOffer->UpdateTabContents(hasOffer ? 1 : 0);
  m_extensionButton->SetInteractable(hasOffer);
  if (!hasOffer) return;
  SetMessage();
  SetColorStoneNum();
  SetBoxNum();
}

// NOLINTNEXTLINE(bugprone-unchecked-optional-access): ShowOffer calls these three only with an offer
void UIBoxExtensionWindow::SetMessage() { m_messageText.ExecTextSetterFormat(m_shopItemInfo->Price); }

void UIBoxExtensionWindow::SetColorStoneNum() {
  const int64_t total = UserModel::GetModel()->Self()->TotalColorStone();
  const bool enough = IsEnoughColorStone();
  // Exactly one of the two labels is shown. With 100 stones and a price of 130, the minus label
  // gets 100 and -30.
  UIUtility::SetActive(m_colorstoneNumText.target, enough);
  UIUtility::SetActive(m_colorstoneNumMinusText.target, !enough);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
  (enough ? m_colorstoneNumText : m_colorstoneNumMinusText).ExecTextSetterFormat(total, total - m_shopItemInfo->Price);
}

void UIBoxExtensionWindow::SetBoxNum() {
  // The limit is widened before Val is added, so the sum cannot overflow an int; 60 and 5 show 60
  // and 65.
  const int limit = GetBoxLimit();
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
  m_boxNumText.ExecTextSetterFormat(limit, static_cast<int64_t>(limit) + m_shopItemInfo->Val);
  m_boxNameText.ExecTextSetter();
}

// One extension an opening: the button stays live beneath until the result window has come, which may be after the
// click shield has gone when the reply was slow.
void UIBoxExtensionWindow::ExtendBox() {
  if (!m_shopItemInfo || m_isBuying || IsClosing()) return;
  // Checked again at the tap, as the balance may have changed since the labels were filled.
  if (!IsEnoughColorStone()) return UIManager::OpenUI(ResourceId::NotEnoughColorStoneWindow);
  m_isBuying = true;
  // The offer is copied into the callback for the result window, and this window closes only when
  // that one has closed.
  BuyBoxShopItem(
      *m_shopItemInfo,
      Bind(this, [this, info = *m_shopItemInfo] { ShowBoxExtensionResult(info, Bind(this, [this] { Close(); })); }),
      Bind(this, [this] { m_isBuying = false; }));
}

FK_COMPONENT(UIMonsterBoxExtensionWindow, UIBoxExtensionWindow) {}

int UIMonsterBoxExtensionWindow::GetBoxLimit() const { return UserModel::GetModel()->Self()->MonsterBoxLimit; }

FK_COMPONENT(UIItemBoxExtensionWindow, UIBoxExtensionWindow) {}

int UIItemBoxExtensionWindow::GetBoxLimit() const { return UserModel::GetModel()->Self()->ItemBoxLimit; }

}  // namespace fk
