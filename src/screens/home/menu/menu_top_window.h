/*
 * Holds the click handlers of a window that lays out its grid on opening and destroys its own node
 * on closing.
 */
#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// The main menu. It is built anew for each opening.
class MenuTopWindow : public UIBase {
  FK_TYPE(MenuTopWindow);

 public:
  void Open() override;

 private:
  void CreateMenuList();
  // Nothing that a handler starts after Close() should hold on to this window.
  void OnClosedWindow() { GetNode()->Destroy(); }

  void OnClickCloseButton() { Close(); }
  void OnClickMenu_Item();
  void OnClickMenu_Help();
  void OnClickMenu_Option();
  void OnClickMenu_ContactUs();
  void OnClickMenu_PrivacyPolicy();
  void OnClickMenu_StaffRoll();
  void OnClickMenu_TermsOfService();
  void OnClickMenu_TakeOverId();
  void OnClickMenu_License();
  void OnClickMenu_ReturnToTitle();

  Ref<ScrollView> m_scroll;
  Ref<Grid> m_grid;
};

}  // namespace fk
