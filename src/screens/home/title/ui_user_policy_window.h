#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// Asks, once for each account, for the player's agreement to the terms of use.
class UIUserPolicyWindow : public UIBase {
  FK_TYPE(UIUserPolicyWindow);

 private:
  void OnClickShowPolicy();
  void OnClickAgree();
  void OnClickDisagree() { Close(); }
};

}  // namespace fk
