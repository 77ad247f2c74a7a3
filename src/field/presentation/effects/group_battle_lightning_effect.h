#pragma once

#include "field/presentation/effects/effect.h"

namespace fk {

// The lightning of a combined battle, whose thunder grows with the number of surrounded enemies.
class GroupBattleLightningEffect : public GenericEffect {
  FK_TYPE(GroupBattleLightningEffect);

 public:
  void Configure(int enemyCnt);

 private:
  Ref<Node> m_effect1;
};

}  // namespace fk
