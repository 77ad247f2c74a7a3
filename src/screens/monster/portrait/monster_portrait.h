#pragma once

#include "engine/api.h"
#include "model/monster/monster_model_info.h"

namespace fk {

class UIRigModelView;
class UITabContents;

// An animated monster in a frame for its time of day, with its badges; the piece "monster_portrait". The frame and the
// badges may be absent.
class MonsterPortrait : public Component {
  FK_TYPE(MonsterPortrait);

 public:
  // The model alone.
  void SetModel(int masterId);
  void SetSpecies(const MonsterData& species);
  // The species, and the favourite mark.
  void SetMonster(const MonsterModelInfo& monster);

 private:
  Ref<UIRigModelView> m_monsterRig;
  // 1 for a species that is stronger at night, and otherwise 0.
  Ref<UITabContents> m_monsterFrame;
  Ref<Sprite> m_attributeIcon, m_typeIcon, m_favoriteIcon;
};

}  // namespace fk
