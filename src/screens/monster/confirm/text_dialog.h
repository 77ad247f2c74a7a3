#pragma once

#include "engine/core/callback.h"

namespace fk {

// A message for the common dialog, as keys of one category of the text master.
struct TextDialog {
  int category = 0;
  int title = 0;
  int message = 0;
  int button = 0;

  // The action runs once the dialog has closed.
  void Open(Action onClickOkButton = {}) const;
};

}  // namespace fk
