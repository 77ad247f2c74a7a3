/*
 * Lets the player pick an influence, confirm it, and register it with the server. The controller
 * opens the selection window, swaps it for the confirmation when an influence is picked, and goes
 * back to the selection on cancel. Only the confirmation's OK sends the request, and its answer
 * closes both the confirmation and the controller.
 */
#include "screens/home/registration/influence_choice.h"

#include "model/account/user_model.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(UISelectInfluenceController, UIBase) {}

FK_COMPONENT(UISelectInfluenceWindow, UIBase) {
  FK_HANDLERS(OnClickInfluenceRed, OnClickInfluenceBlue, OnClickInfluenceGreen);
}

FK_COMPONENT(UIConfirmSelectInfluenceWindow, UIBase) {
  FK_FIELDS(m_switchInfluenceView);
  FK_HANDLERS(OnClickBack, OnClickOk);
}

void UISelectInfluenceController::Open() {
  UIBase::Open();
  OpenSelection();
}

void UISelectInfluenceController::OpenSelection() {
  const auto open = [this](UISelectInfluenceWindow* window) {
    if (!window) return;
    // The handler is attached before the window opens, so no tap can come too early to be heard.
    window->OnSelectInfluence += Bind(this, &UISelectInfluenceController::OnSelectInfluence);
    window->Open();
  };
  UIManager::CreateUI<UISelectInfluenceWindow>(ResourceId::SelectInfluenceWindow, Bind(this, open));
}

void UISelectInfluenceController::OnSelectInfluence(eInfluenceType influenceType) {
  // The selection is closed rather than hidden; going back creates it anew through OpenSelection.
  UIManager::CloseUI(ResourceId::SelectInfluenceWindow);
  const auto open = [=, this](UIConfirmSelectInfluenceWindow* window) {
    if (!window) return;
    window->OnBack += Bind(this, &UISelectInfluenceController::OnCancelSelectInfluence);
    window->OnDecide += Bind(this, &UISelectInfluenceController::OnDecideInfluence);
    window->Open(influenceType);
  };
  UIManager::CreateUI<UIConfirmSelectInfluenceWindow>(ResourceId::ConfirmSelectInfluenceWindow, Bind(this, open));
}

void UISelectInfluenceController::OnCancelSelectInfluence() {
  UIManager::CloseUI(ResourceId::ConfirmSelectInfluenceWindow);
  OpenSelection();
}

void UISelectInfluenceWindow::OnDisable() {
  UIBase::OnDisable();
  // Clearing here keeps handlers from piling up if the same window is shown again, which would
  // handle one tap several times.
  OnSelectInfluence.Clear();
}

void UIConfirmSelectInfluenceWindow::Open(eInfluenceType influenceType) {
  m_selectInfluence = influenceType;
  // The page is switched before the window opens, so it doesn't appear with another influence's
  // page.
  m_switchInfluenceView->UpdateTabContents(static_cast<int>(influenceType));
  Open();
}

void UIConfirmSelectInfluenceWindow::OnDisable() {
  UIBase::OnDisable();
  OnBack.Clear();
  OnDecide.Clear();
}

void UIConfirmSelectInfluenceWindow::OnClickBack() {
  // The event is raised before Close because OnDisable empties it.
  OnBack();
  Close();
}

void UIConfirmSelectInfluenceWindow::OnClickOk() {
  const auto onRegistered = [this](const ResponseUserSetInfluenceIdData&) {
    // This runs in the request's callback, so the controller doesn't close before the registration
    // has been answered.
    OnDecide();
    Close();
  };
  UserModel::GetModel()->RequestSetInfluence(static_cast<int>(m_selectInfluence), Bind(this, onRegistered));
}

}  // namespace fk
