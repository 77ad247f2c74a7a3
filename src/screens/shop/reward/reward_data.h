#pragma once

#include <memory>
#include <variant>

#include "model/master/item_master_model.h"
#include "model/master/monster_master_model.h"

namespace fk {

class UIIcon;

// So many of one item or one species.
struct RewardData {
  using MasterData = std::variant<std::shared_ptr<ItemData>, std::shared_ptr<MonsterData>>;

  // Holds null for an unknown type or id.
  MasterData GetMasterData() const;
  // Empty without a master row.
  std::string Name() const;
  // Without a master row the icon stays as it is.
  void ShowOn(UIIcon& icon) const;

  ApiDefine::PresentType type = ApiDefine::PresentType::Item;
  // An item's id too.
  int monsterId = 0;
  int count = 0;
};

}  // namespace fk
