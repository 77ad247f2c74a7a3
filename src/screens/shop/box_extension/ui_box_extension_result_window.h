#pragma once

#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UITabContents;

// Shows how far a box has grown.
class UIBoxExtensionResultWindow : public UIBase {
  FK_TYPE(UIBoxExtensionResultWindow);

 public:
  static constexpr int UI_CATEGORY = 4270;

  using UIBase::Open;
  // `shopType` is a BoxShopType.
  void Open(int shopType, int beforeNum, int afterNum);

 private:
  void OnClickOk() { Close(); }

  TextSetterData m_boxNumText;
  // Content 1 names the monster box, 2 the item box.
  Ref<UITabContents> m_switchExtensionType;
};

}  // namespace fk
