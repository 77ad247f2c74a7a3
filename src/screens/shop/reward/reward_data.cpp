/*
 * Finds the master row behind a reward by its type, and visits the resulting variant to read the
 * name or set the icon.
 */
#include "screens/shop/reward/reward_data.h"

#include "ui/framework/icons/ui_icon.h"

namespace fk {

RewardData::MasterData RewardData::GetMasterData() const {
  switch (type) {
    case ApiDefine::PresentType::Item: return ItemMasterModel::GetModel()->GetItemData(monsterId);
    case ApiDefine::PresentType::Monster: return MonsterMasterModel::GetModel()->GetData(monsterId);
  }
  // An empty variant value holds its first alternative, here a null item pointer.
  return {};
}

std::string RewardData::Name() const {
  return std::visit([](const auto& row) { return row ? row->Name : std::string(); }, GetMasterData());
}

void RewardData::ShowOn(UIIcon& icon) const {
  std::visit([&](const auto& row) { icon.SetIcon(row); }, GetMasterData());
}

}  // namespace fk
