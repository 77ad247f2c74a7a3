#pragma once

#include "model/monster/monster_model_info.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

class MonsterPortrait;
class UISkillDetail;

// The monster that is to evolve; its level is red until it is high enough.
class UIEvolveBaseMonsterView : public Component {
  FK_TYPE(UIEvolveBaseMonsterView);

 public:
  void SetBaseMonsterInfo(const MonsterModelInfo& monster);

 private:
  void UpdateLevel(int level, int maxLevel);

  Ref<MonsterPortrait> m_portrait;
  Ref<Label> m_monsterNameLabel, m_levelLabel, m_levelMaxLabel;
  Ref<Node> m_levelMaxIcon;
  Ref<UISkillDetail> m_skillDetail;
  TextSetterData m_hpText, m_atkText, m_defText, m_apText;
};

}  // namespace fk
