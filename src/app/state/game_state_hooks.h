#pragma once

#include <string>
#include <vector>

#include "app/core/define.h"
#include "engine/core/callback.h"
#include "engine/core/global.h"

namespace fk {

// What the application frame needs of the layers above it; src/main fills it in. Reached as Global<GameStateHooks>().
struct GameStateHooks {
  // Creates the persistent UI root, once.
  Action initUiRoot;
  Callback<void(bool isActive)> setStartScreenActive;
  // The common window with these texts of the text master, and the buttons for yes and no.
  Callback<void(int category, int titleKey, int messageKey, Action onYes, Action onNo)> openYesNoWindow;
  Callback<void(const std::string& title, const std::string& message, Action onClosed)> openConfirmWindow;

  Callback<Define::TutorialID()> tutorialId;
  Callback<bool()> hasPlayingBlock;
  // Requests the home top, and on success gives the ids of its blocks.
  Callback<void(Callback<void(const std::vector<std::string>& blockIds)>)> requestHomeBlocks;
  Callback<void(const std::string& blockId)> selectBlockInHome;
  Callback<void(Action onSuccess)> requestApiConnection;
  Action requireServerTimeUpdate;
  // Empty while the device has no account.
  Callback<std::string()> storedUserCode;

  Callback<void(Callback<void(const std::string& message)> onError)> initBattleServer;
  Action updateBattleServer;
  Action shutdownBattleServer;
};

}  // namespace fk
