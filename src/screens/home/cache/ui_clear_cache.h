#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// Asks, deletes all that the client can download again, and returns to the title. The account and the settings stay.
class UIClearCache : public UIBase {
  FK_TYPE(UIClearCache);

 private:
  void OnClickOk();
  void OnClickCancel() { Close(); }
  static Routine ClearCacheSeq();
};

}  // namespace fk
