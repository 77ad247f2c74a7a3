// The dialogs whose texts are all in their templates.
#pragma once

#include <string>

#include "ui/framework/windows/ui_base.h"

namespace fk {

// Says that the server is under maintenance.
class UIMaintenanceWindow : public UIBase {
  FK_TYPE(UIMaintenanceWindow);

 public:
  void OnClickNews();
  void OnClickOk();
};

// Sends the player to the store for a newer version.
class UIVersionUpWindow : public UIBase {
  FK_TYPE(UIVersionUpWindow);

 public:
  void OnClickOk();
  const std::string& GetAppStoreUrl() const;

 private:
  std::string m_appleStoreUrl, m_googlePlayUrl;
};

// Asks whether to quit the game.
class UIQuitApplocationWindow : public UIBase {
  FK_TYPE(UIQuitApplocationWindow);

 public:
  void OnClickOk();
  void OnClickCancel() { Close(); }
};

// The ways out of a full monster box. It stands beside the window that offers a larger box.
class UILimitMonsterBoxDialog : public Component {
  FK_TYPE(UILimitMonsterBoxDialog);

 public:
  void OnClickCloseButton();
  void OnClickCombineButton();
  void OnClickSellMonsterButton();
};

}  // namespace fk
