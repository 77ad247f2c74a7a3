#pragma once

#include "ui/framework/text/text_setter.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

// A button of the menu, with an enabled and a disabled look that share one text.
class MenuButtonItem : public Component, public ITextSetterTarget {
  FK_TYPE(MenuButtonItem);

 public:
  bool IsEnableButton() const { return m_buttonTab && m_buttonTab->TabIndex() == 1; }
  void UpdateButtonEnable(bool isEnable);
  void UpdateButtonLabel(const std::string& text);
  void SetTextSetterString(const std::string& text) override { UpdateButtonLabel(text); }

 private:
  Ref<Label> m_disableButtonLabel, m_enableButtonLabel;
  Ref<UITabContents> m_buttonTab;
};

}  // namespace fk
