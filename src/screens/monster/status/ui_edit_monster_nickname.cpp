#include "screens/monster/status/ui_edit_monster_nickname.h"

#include "model/monster/monster_nickname_model.h"
#include "net/client/api_define.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

namespace {

constexpr int CATEGORY_NUM = 121;
constexpr int kNgWordTitle = 0;
constexpr int kNgWordMessage = 1;
constexpr int kLengthErrorTitle = 10;
constexpr int kLengthErrorMessage = 12;

void Explain(int title, int message) {
  UICommonWindow::ShowConfirm(MasterText(CATEGORY_NUM, title), MasterText(CATEGORY_NUM, message));
}

}  // namespace

FK_COMPONENT(UIEditMonsterNickname, UIBase) {
  FK_FIELDS(m_nicknameInput);
  FK_HANDLERS(OnClickOk, OnClickCancel);
}

void UIEditMonsterNickname::Open(int monsterId, const std::string& nickname) {
  m_monsterId = monsterId;
  m_nicknameInput->SetValue(nickname);
  Open();
}

void UIEditMonsterNickname::OnClickOk() {
  MonsterNicknameModel::GetModel()->RequestSetNickname(m_monsterId, m_nicknameInput->Value(),
                                                       Bind(this, [this](const auto&) { Close(); }),
                                                       Bind(this, &UIEditMonsterNickname::OnRefused));
}

bool UIEditMonsterNickname::OnRefused(const ResponseDataBase* response) {
  switch (response ? response->StatusCode : 0) {
    case ApiCode::CHARACTERS_LENGTH_ERROR: Explain(kLengthErrorTitle, kLengthErrorMessage); return true;
    case ApiCode::CONTAIN_NG_WORD: Explain(kNgWordTitle, kNgWordMessage); return true;
    default: return false;
  }
}

}  // namespace fk
