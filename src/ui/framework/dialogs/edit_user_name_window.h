#pragma once

#include "model/master/text_master_model.h"
#include "ui/framework/dialogs/edit_user_name_base.h"

namespace fk {

// Changes the player's name. It stays open when the server turns the name down.
class EditUserNameWindow : public EditUserNameBase {
  FK_TYPE(EditUserNameWindow);

 public:
  static constexpr int CATEGORY_NUM = 121;

  void InitUI() override;
  void RequestEditUserName() override;

 private:
  bool ExplainRefusal(int statusCode) const;

  TextLoader m_ngWordTitle{CATEGORY_NUM, 0}, m_ngWordMessage{CATEGORY_NUM, 1};
  TextLoader m_nicknameLengthErrTitle{CATEGORY_NUM, 10}, m_nicknameLengthErrMessage{CATEGORY_NUM, 11};
};

}  // namespace fk
