#pragma once

#include "model/monster/monster_model_info.h"
#include "screens/monster/confirm/decision_window.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

class MonsterPortrait;
class UISkillDetail;

// One side of the evolution's confirmation.
class EvolutionSideView : public Component {
  FK_TYPE(EvolutionSideView);

 public:
  void Show(const MonsterData& species, int level, int skillId);

 private:
  Ref<MonsterPortrait> m_portrait;
  Ref<Node> m_maxIcon;
  Ref<UISkillDetail> m_skillDetail;
  TextSetterData m_monsterNameText, m_levelText;
};

// Sets a monster beside what it will become, and asks for the decision.
class ConfirmEvolutionWindow : public DecisionWindow {
  FK_TYPE(ConfirmEvolutionWindow);

 public:
  using UIBase::Open;
  void Open(const MonsterModelInfo& baseMonster, const MonsterData& evolveMonster);

 private:
  Ref<EvolutionSideView> m_baseView, m_evolveView;
};

}  // namespace fk
