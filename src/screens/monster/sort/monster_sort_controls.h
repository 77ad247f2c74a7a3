#pragma once

#include "engine/api.h"
#include "model/monster/sort_config.h"

namespace fk {

// The two buttons that show and change the order of all monster lists; the piece "sort_controls". Lists learn of a
// change from SortConfig.
class MonsterSortControls : public Component {
  FK_TYPE(MonsterSortControls);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateLabels();
  void OnClickOrder();
  void OnClickSort();

  Ref<Label> m_orderLabel;
  Ref<Sprite> m_orderArrowSprite;
  Ref<Label> m_sortLabel;
};

}  // namespace fk
