#pragma once

#include <optional>

#include "model/shop/shop_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UITabContents;

// Offers the cheapest extension of a full box. The offer is fetched anew at every opening.
class UIBoxExtensionWindow : public UIBase {
  FK_TYPE(UIBoxExtensionWindow);

 protected:
  Routine OpenAnimationPreprocessingAction() override;
  virtual int GetBoxLimit() const = 0;

 private:
  void OnClickExtention() { ExtendBox(); }
  void ExtendBox();
  std::optional<BoxShopItemInfo> GetShopItemInfo() const;
  bool IsEnoughColorStone() const;
  void ShowOffer();
  void SetMessage();
  void SetColorStoneNum();
  void SetBoxNum();

  TextSetterData m_messageText, m_colorstoneNumText, m_colorstoneNumMinusText, m_boxNameText, m_boxNumText;
  ApiDefine::BoxShopType m_shopType = ApiDefine::BoxShopType::Item;
  // Without an offer, content 0 shows in place of the figures, and the button is greyed.
  Ref<UITabContents> m_switchOffer;
  Ref<Button> m_extensionButton;
  std::optional<BoxShopItemInfo> m_shopItemInfo;
  // From the tap on the extension until the box cannot grow so far; a purchase closes the window.
  bool m_isBuying = false;
};

// The monster box is full.
class UIMonsterBoxExtensionWindow : public UIBoxExtensionWindow {
  FK_TYPE(UIMonsterBoxExtensionWindow);

 protected:
  int GetBoxLimit() const override;
};

// The item box is full.
class UIItemBoxExtensionWindow : public UIBoxExtensionWindow {
  FK_TYPE(UIItemBoxExtensionWindow);

 protected:
  int GetBoxLimit() const override;
};

}  // namespace fk
