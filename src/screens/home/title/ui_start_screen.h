#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// The title window. It signs the player in, and makes an account on a device that has none.
class UIStartScreen : public UIBase {
  FK_TYPE(UIStartScreen);

 public:
  static constexpr int CATEGORY_NUM = 200;

  void Open() override;

 private:
  Routine InitializeCoroutine();
  Routine RequestVersionCheckCoroutine();
  Routine RequestLoginCoroutine();
  Routine UserCreateCoroutine();
  void UpdateAppVersion();
  void UpdateUserCode(const std::string& userCode);

  void OnClickStart();
  void OnClickTakeOverUser();
  void OnClickClearCache();
  void OnClickContact();
  void OnQuitApplocation();

  Ref<Label> m_userIdLabel, m_appVersionLabel;
};

}  // namespace fk
