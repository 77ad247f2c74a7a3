/*
 * Sends each menu button to its window, web page or dialog. The item box and the take-over
 * settings replace the menu: it closes first, and the new window gets a callback that opens a
 * fresh menu on the way back. The remaining destinations open without closing the menu.
 */
#include "screens/home/menu/menu_top_window.h"

#include "screens/home/take_over/take_over_setting_window.h"
#include "screens/shop/item_box/item_box_window.h"
#include "ui/framework/dialogs/confirm_goback_title_dialog.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

// A free function, because the menu that set it as a callback has closed, and its node been
// destroyed, by the time it is needed.
void ReopenMenu() { UIManager::OpenUI(ResourceId::MenuTopWindow); }

}  // namespace

FK_COMPONENT(MenuTopWindow, UIBase) {
  FK_FIELDS(m_scroll, m_grid);
  FK_HANDLERS(OnClickCloseButton, OnClickMenu_Item, OnClickMenu_Help, OnClickMenu_Option, OnClickMenu_ContactUs,
              OnClickMenu_PrivacyPolicy);
  FK_HANDLERS(OnClickMenu_StaffRoll, OnClickMenu_TermsOfService, OnClickMenu_TakeOverId, OnClickMenu_License,
              OnClickMenu_ReturnToTitle);
}

void MenuTopWindow::Open() {
  UIBase::Open();
  OnClosedAction += Bind(this, &MenuTopWindow::OnClosedWindow);
  CreateMenuList();
}

void MenuTopWindow::CreateMenuList() {
  // The grid places its items first, so that the scroll view is reset against the finished layout.
  m_grid->Reposition();
  m_scroll->ResetPosition();
}

void MenuTopWindow::OnClickMenu_Item() {
  Close();
  UIManager::CreateUI<ItemBoxWindow>(ResourceId::ItemBoxWindow, [](ItemBoxWindow* window) {
    // Creation can yield no window, in which case there is nothing to open or to give a callback.
    if (!window) return;
    window->Open();
    window->OnBackEvent = &ReopenMenu;
  });
}

void MenuTopWindow::OnClickMenu_TakeOverId() {
  Close();
  // The lambda captures nothing, since the menu it was started from is already closing.
  UIManager::CreateUI<TakeOverSettingWindow>(ResourceId::TakeOverSettingWindow, [](TakeOverSettingWindow* window) {
    if (!window) return;
    window->Open();
    window->onClickReturnButtonEvent = &ReopenMenu;
  });
}

void MenuTopWindow::OnClickMenu_Option() { UIManager::OpenUI(ResourceId::AppSettingsWindow); }
void MenuTopWindow::OnClickMenu_Help() { UIManagerHelper::OpenWebview(WebViewPage::Help); }
void MenuTopWindow::OnClickMenu_ContactUs() { UIManagerHelper::OpenWebview(WebViewPage::Contanct); }
void MenuTopWindow::OnClickMenu_PrivacyPolicy() { UIManagerHelper::OpenWebview(WebViewPage::PrivacyPolicy); }
void MenuTopWindow::OnClickMenu_StaffRoll() { UIManagerHelper::OpenWebview(WebViewPage::Credit); }
void MenuTopWindow::OnClickMenu_TermsOfService() { UIManagerHelper::OpenWebview(WebViewPage::TermsOfService); }
void MenuTopWindow::OnClickMenu_License() { UIManagerHelper::OpenWebview(WebViewPage::Copyright); }

void MenuTopWindow::OnClickMenu_ReturnToTitle() {
  // Only passes the move to the title scene on as a callback; nothing here leaves the scene by
  // itself.
  ConfirmGobackTitleDialog::Open(&ConfirmGobackTitleDialog::GotoTitleScene, nullptr);
}

}  // namespace fk
