#pragma once

#include <string>

#include "ui/framework/windows/ui_base.h"

namespace fk {

// A message that closes by itself, or at a press anywhere.
class UIMessagePopup : public UIBase {
  FK_TYPE(UIMessagePopup);

 public:
  using UIBase::Open;
  void Open(std::string msg);

 private:
  void Update() override;

  Ref<Label> m_messageLabel;
  float m_autoCloseTime = 3;
  bool m_wasPointerDown = false;
};

}  // namespace fk
