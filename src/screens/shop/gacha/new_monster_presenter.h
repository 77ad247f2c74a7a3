#pragma once

#include <string>

#include "engine/api.h"

namespace fk {

// What the draw results ask of the draw effect behind them: to present a monster that the player did not have before.
class INewMonsterPresenter {
 public:
  // Calls back once the presentation is over.
  virtual void StartGetNewMonsterState(int mstMonsterId, const std::string& monsterName, Action onComplete) = 0;

 protected:
  ~INewMonsterPresenter() = default;
};

}  // namespace fk
