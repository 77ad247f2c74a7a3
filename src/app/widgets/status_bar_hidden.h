#pragma once

#include "engine/scene/schema.h"

namespace fk {

// The built-in asset that says how the status bar is shown. Loading it applies it.
struct StatusBarHidden {
  FK_TYPE(StatusBarHidden);
  FK_NESTED_ENUM(Style, Default, Translucent, Opaque);

  static constexpr char kAssetName[] = "Settings/StatusBarHidden";
  static std::shared_ptr<StatusBarHidden> Load(Archive& archive, const std::string& name);

  bool HideStatusBar = false;
  Style style = Style::Default;
};

}  // namespace fk
