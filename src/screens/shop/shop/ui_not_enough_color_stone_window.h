#pragma once

#include <vector>

#include "ui/framework/windows/ui_base.h"

namespace fk {

// Says that the player's colour stones do not cover a price. It changes nothing.
class UINotEnoughColorStoneWindow : public UIBase {
  FK_TYPE(UINotEnoughColorStoneWindow);

 public:
  void Open() override;

 private:
  void OnEnable() override;
  void OnClickCancel() { Close(); }

  // Shown in the field only.
  std::vector<Ref<Node>> m_showFieldObjects;
  bool m_isFieldScene = false;
};

}  // namespace fk
