#pragma once

#include "engine/scene/component.h"

namespace fk {

// The banner that opens a visit: the plain one, or that of a block which the player has cleared before.
class BlockStartEffect : public Component {
  FK_TYPE(BlockStartEffect);

 public:
  void Play(bool isClearedBefore);

 private:
  void OnPlayDefaultSe() { PlaySe(); }
  void OnPlayClearSe() { PlaySe(); }
  static void PlaySe();
};

}  // namespace fk
