#pragma once

#include "ui/framework/dialogs/nickname_refusals.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Renames one of the player's monsters. The server judges the name, and a refusal leaves the window open.
class UIEditMonsterNickname : public UIBase {
  FK_TYPE(UIEditMonsterNickname);

 public:
  using UIBase::Open;
  void Open(int monsterId, const std::string& nickname);

 private:
  void OnClickOk();
  void OnClickCancel() { Close(); }

  Ref<TextInput> m_nicknameInput;
  int m_monsterId = 0;
  NicknameRefusals m_refusals{NicknameRefusals::kMonsterLengthMessage};
};

}  // namespace fk
