#pragma once

#include "battle/protocol/messages.h"
#include "engine/api.h"
#include "model/monster/monster_model_info.h"

namespace fk {

// A block of widgets that shows a monster's values. Any of its widgets may be absent.
class UIMonsterParamBase : public Component {
 public:
  static constexpr char TypeSpriteNameFormat[] = "class_{0}";
  static constexpr char AttributeSpriteNameFormat[] = "attribute_{0}";
  static constexpr char FavoriteSpriteNameFormat[] = "favorite_{0}";
  static constexpr char TimeTypeSpriteNameFormat[] = "time_type_{0}";

  virtual void SetParam(const MonsterInfo& info) = 0;
  // Does nothing for null.
  virtual void SetParam(const MonsterModelInfoPtr& info) = 0;
};

}  // namespace fk
