#pragma once

#include <vector>

#include "engine/api.h"

namespace fk {

class FieldMonsterView;
class FieldMonsterViewPanel;

// How many monsters of the player's influence stand on the field, and how many may.
class UIFieldMonsterCounter : public Component {
  FK_TYPE(UIFieldMonsterCounter);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMonsterNumberChanged(const std::vector<Ref<FieldMonsterView>>& monsterList);

  Ref<Sprite> m_currMonsterLeftSprite, m_currMonsterRightSprite;
  Ref<Sprite> m_maxMonsterLeftSprite, m_maxMonsterRightSprite;
  Ref<FieldMonsterViewPanel> m_panel;
};

}  // namespace fk
