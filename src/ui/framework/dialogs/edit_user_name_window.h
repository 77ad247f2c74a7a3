#pragma once

#include "ui/framework/dialogs/edit_user_name_base.h"
#include "ui/framework/dialogs/nickname_refusals.h"

namespace fk {

// Changes the player's name. It stays open when the server turns the name down.
class EditUserNameWindow : public EditUserNameBase {
  FK_TYPE(EditUserNameWindow);

 public:
  void InitUI() override;
  void RequestEditUserName() override;

 private:
  NicknameRefusals m_refusals;
};

}  // namespace fk
