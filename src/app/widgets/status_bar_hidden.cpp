/*
 * Loads the status bar asset and applies it to the platform; a failed load returns null and leaves
 * the platform's state alone.
 */
#include "app/widgets/status_bar_hidden.h"

#include "engine/platform/platform.h"

namespace fk {

FK_RECORD(StatusBarHidden) { FK_FIELDS(HideStatusBar, style); }

std::shared_ptr<StatusBarHidden> StatusBarHidden::Load(Archive& archive, const std::string& name) {
  const auto asset = LoadRecord<StatusBarHidden>(archive, name);
  if (!asset) return nullptr;
  // Default and Opaque both give Visible. HideStatusBar overrides any style.
  const SystemBarState shown =
      asset->style == Style::Translucent ? SystemBarState::TranslucentOverContent : SystemBarState::Visible;
  Global<Platform>().statusBar = asset->HideStatusBar ? SystemBarState::Hidden : shown;
  return asset;
}

}  // namespace fk
