/*
 * Builds the one-button dialogs of the take-over windows from master texts. The entry points
 * choose the category and first key, and OpenDialog creates the common window and fills it.
 */
#include "screens/home/take_over/take_over_dialogs.h"

#include "model/account/user_model.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

constexpr int kFirstKey = 1;

// The title is at `firstKey` and the label two keys on; the message comes ready-made, so that a
// caller can format it first. With first key 300, the label is text 302.
void OpenDialog(int category, int firstKey, std::string message, Action onClosed) {
  const auto open = [=](UICommonWindow* window) {
    if (!window) return;
    window->OpenConfirmWindow(MasterText(category, firstKey), message, MasterText(category, firstKey + 2), onClosed,
                              false);
  };
  UIManager::CreateUI<UICommonWindow>(ResourceId::CommonWindow, Unowned(open));
}

}  // namespace

void OpenConfirmDialog(int category, int firstKey, Action onClickOkButton) {
  OpenDialog(category, firstKey, MasterText(category, firstKey + 1), std::move(onClickOkButton));
}

void CompleteTakeoverDialog::Open(Action onClickOkButton) {
  constexpr std::string_view kLineBreak = "/n";
  std::string pattern = MasterText(CATEGORY_NUM, kFirstKey + 1);
  // Runs on the pattern before the nickname goes in, so a "/n" within a name stays as typed.
  for (size_t at; (at = pattern.find(kLineBreak)) != pattern.npos;) pattern.replace(at, kLineBreak.size(), "\n");
  const std::string nickname = Label::Escape(UserModel::GetModel()->Self()->Nickname);
  OpenDialog(CATEGORY_NUM, kFirstKey, Format(pattern, nickname), std::move(onClickOkButton));
}

void CopyTakeOverIdNotifyDialog::Open(Action onClickOkButton) {
  OpenConfirmDialog(CATEGORY_NUM, kFirstKey, std::move(onClickOkButton));
}

}  // namespace fk
