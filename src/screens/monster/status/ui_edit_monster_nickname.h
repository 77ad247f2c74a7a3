#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

struct ResponseDataBase;

// Renames one of the player's monsters. The server judges the name, and a refusal leaves the window open.
class UIEditMonsterNickname : public UIBase {
  FK_TYPE(UIEditMonsterNickname);

 public:
  using UIBase::Open;
  void Open(int monsterId, const std::string& nickname);

 private:
  void OnClickOk();
  void OnClickCancel() { Close(); }
  bool OnRefused(const ResponseDataBase* response);

  Ref<TextInput> m_nicknameInput;
  int m_monsterId = 0;
};

}  // namespace fk
