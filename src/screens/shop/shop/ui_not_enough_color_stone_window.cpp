/*
 * Opens the window and shows some of its objects only if the field scene was running when it was
 * enabled.
 */
#include "screens/shop/shop/ui_not_enough_color_stone_window.h"

#include "app/state/game_state_mgr.h"

namespace fk {

FK_COMPONENT(UINotEnoughColorStoneWindow, UIBase) {
  FK_FIELDS(m_showFieldObjects);
  FK_HANDLERS(OnClickCancel);
}

void UINotEnoughColorStoneWindow::OnEnable() {
  const GameStateMgr::Machine* fsm = GameStateMgr::instance()->MainFsm();
  // Without a main state machine the scene counts as not being the field.
  m_isFieldScene = fsm && fsm->IsSameState(GameStateDefine::FieldSceneState);
}

void UINotEnoughColorStoneWindow::Open() {
  UIBase::Open();
  for (const Ref<Node>& object : m_showFieldObjects) object->SetActive(m_isFieldScene);
}

}  // namespace fk
