#pragma once

#include <string>
#include <vector>

#include "ui/framework/windows/ui_base.h"

namespace fk {

class UITabContents;

// The shops, one to a tab: the item shop and the box extensions.
class ShopListWindow : public UIBase {
  FK_TYPE(ShopListWindow);

 public:
  enum class ShopListTab { ItemShop = 1, ExtendBox = 2 };

  // Left under DeliveryKey::ShopListWindow, it names the tab that the next opening shows.
  struct ShopListWindowDeliveryData {
    ShopListTab firstShowTab = ShopListTab::ItemShop;
  };

  void Open() override;
  void SelectShopTab(int indexTab);

 private:
  void OnClickItemShopTab() { SelectShopTab(static_cast<int>(ShopListTab::ItemShop)); }
  void OnClickExtendBoxTab() { SelectShopTab(static_cast<int>(ShopListTab::ExtendBox)); }
  void OnClickBackButton();

  Ref<UITabContents> m_shopListTab;
  // The first is the item shop's.
  std::vector<Ref<Sprite>> m_tabButtonSprite;
  std::string m_pressSpriteName = "button_red_middle";
  std::string m_releaseSpriteName = "button_orange_middle";
};

}  // namespace fk
