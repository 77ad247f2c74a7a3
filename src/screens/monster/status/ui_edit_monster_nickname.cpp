#include "screens/monster/status/ui_edit_monster_nickname.h"

#include "model/monster/monster_nickname_model.h"

namespace fk {

FK_COMPONENT(UIEditMonsterNickname, UIBase) {
  FK_FIELDS(m_nicknameInput);
  FK_HANDLERS(OnClickOk, OnClickCancel);
}

void UIEditMonsterNickname::Open(int monsterId, const std::string& nickname) {
  m_monsterId = monsterId;
  m_nicknameInput->SetValue(nickname);
  Open();
}

// A tap while the dialog closes, after its answer came, would send the name again.
void UIEditMonsterNickname::OnClickOk() {
  if (IsClosing()) return;
  MonsterNicknameModel::GetModel()->RequestSetNickname(
      m_monsterId, m_nicknameInput->Value(), Bind(this, [this](const auto&) { Close(); }),
      Bind(this, [this](const ResponseDataBase* reply) { return m_refusals.Explain(reply); }));
}

}  // namespace fk
