#pragma once

#include <vector>

#include "battle/protocol/enums.h"
#include "ui/framework/icons/ui_clickable_icon.h"

namespace fk {

// An influence's page of the confirmation, with sample monsters that a long press shows in its colours.
class UIConfirmInfluenceContent : public Component {
  FK_TYPE(UIConfirmInfluenceContent);

 private:
  void OnCreate() override { Initialize(); }
  void Initialize();
  void OnLongPressMonsterIcon(UIClickableIcon* icon);

  std::vector<int> m_monsterIds;
  TemplatePtr m_monsterIconPrefab;
  Ref<Grid> m_monsterIconGrid;
  eInfluenceType m_influenceType{};
};

}  // namespace fk
