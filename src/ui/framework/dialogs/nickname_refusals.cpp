/*
 * Matches the status of a refused name to its dialog and reports whether one was shown.
 */
#include "ui/framework/dialogs/nickname_refusals.h"

#include "net/client/api_define.h"
#include "ui/framework/dialogs/ui_common_window.h"

namespace fk {

bool NicknameRefusals::Explain(const ResponseDataBase* reply) const {
  // A null reply is treated as UNKNOWN, which falls to the default and returns false without a
  // dialog.
  switch (reply ? reply->StatusCode : ApiCode::UNKNOWN) {
    case ApiCode::CHARACTERS_LENGTH_ERROR:
      UICommonWindow::ShowConfirm(m_nicknameLengthErrTitle.Text(), m_nicknameLengthErrMessage.Text());
      return true;
    case ApiCode::CONTAIN_NG_WORD:
      UICommonWindow::ShowConfirm(m_ngWordTitle.Text(), m_ngWordMessage.Text());
      return true;
    default: return false;
  }
}

}  // namespace fk
