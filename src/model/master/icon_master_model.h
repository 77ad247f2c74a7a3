#pragma once

#include "model/model_base.h"
#include "model/row_table.h"
#include "net/records/account/master_rows.h"

namespace fk {

// Where an icon's sprite is: its bundle, the atlas in that bundle, and its name in the atlas.
struct IconData {
  int Id = 0;
  std::string AssetBundleName;
  std::string AssetName;
  std::string SpriteName;
};

// Icons by id. Monsters and items each have a table, with ids of its own.
class IconMasterModel {
 public:
  void UpdateIcons(const WireList<ResponseMstIconData>& records);
  std::shared_ptr<IconData> GetIconData(int iconId) const { return m_rows.Find(iconId); }
  const RowTable<IconData>& GetAllIcons() const { return m_rows; }

 private:
  RowTable<IconData> m_rows;
};

class MonsterIconMasterModel : public Model<MonsterIconMasterModel>, public IconMasterModel {};
class ItemIconMasterModel : public Model<ItemIconMasterModel>, public IconMasterModel {};

}  // namespace fk
