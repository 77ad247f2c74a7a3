/*
 * Switches the shop window between its tabs. Opening takes the first tab from the delivery data,
 * or the item shop if none was left, and the tab buttons go through the same selection, which
 * keeps the button sprites and the shown contents in step.
 */
#include "screens/shop/shop/shop_list_window.h"

#include "app/state/game_state_mgr.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/delivery_data_manager.h"

namespace fk {

namespace {

constexpr auto kDeliveryKey = DeliveryDataManager::DeliveryKey::ShopListWindow;

}  // namespace

FK_COMPONENT(ShopListWindow, UIBase) {
  FK_FIELDS(m_shopListTab, m_tabButtonSprite, m_pressSpriteName, m_releaseSpriteName);
  FK_HANDLERS(OnClickItemShopTab, OnClickExtendBoxTab, OnClickBackButton);
}

void ShopListWindow::Open() {
  UIBase::Open();
  DeliveryDataManager& deliveries = *DeliveryDataManager::instance();
  const auto delivery = deliveries.GetDeliveryData<ShopListWindowDeliveryData>(kDeliveryKey);
  SelectShopTab(static_cast<int>(delivery ? delivery->firstShowTab : ShopListTab::ItemShop));
  // The delivery counts for one opening; left in place, it would choose the tab again next time.
  deliveries.RemoveDeliveryData(kDeliveryKey);
}

void ShopListWindow::SelectShopTab(int indexTab) {
  for (size_t i = 0; i < m_tabButtonSprite.size(); ++i) {
    // Sprites count from 0 and tabs from 1: for tab 2 only i = 1 matches, since 1 + 1 == 2.
    const bool pressed = static_cast<int>(i) + static_cast<int>(ShopListTab::ItemShop) == indexTab;
    m_tabButtonSprite[i]->SetSpriteName(pressed ? m_pressSpriteName : m_releaseSpriteName);
  }
  m_shopListTab->UpdateTabContents(indexTab);
}

void ShopListWindow::OnClickBackButton() { GameStateMgr::instance()->ChangeScene(Define::Scene::HOME); }

}  // namespace fk
