#pragma once

#include <array>

#include "screens/monster/status/ui_monster_param_base.h"

namespace fk {

class MonsterNicknameModel;
class UIGauge;
class UISwichSpriteNameByInfluence;

// A skill's name and description; both are empty for an unknown skill.
class UISkillDetail : public Component {
  FK_TYPE(UISkillDetail);

 public:
  void SetSkill(int skillId);

 private:
  Ref<Label> m_skillNameLabel;
  Ref<Label> m_skillDescriptionLabel;
};

// Everything about one monster: name, level, experience, HP, stats, marks, skill and address.
class UIMonsterParam : public UIMonsterParamBase {
  FK_TYPE(UIMonsterParam);

 public:
  // A species, at level 1.
  void SetParam(const MonsterData& data, eInfluenceType influenceType);
  void SetParam(const MonsterInfo& info) override;
  void SetParam(const MonsterModelInfoPtr& info) override;
  // Whether stats show raised during the monster's time of day. It applies to the monster shown too.
  void SetEnabledTimeTypeBuff(bool isEnabled);
  void SetNickname(const std::string& nickname);

 private:
  // Attack, defense or AP.
  struct Stat {
    int64_t plain = 0;
    int64_t buffed = 0;
  };
  using Stats = std::array<Stat, 3>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::array<Label*, 3> StatLabels() const { return {m_attackLabel, m_defenseLabel, m_moveRangeLabel}; }
  void SetMonster(int monsterId, const MonsterData* master, int skillId, const std::string& address);
  void SetStats(const Stats& stats);
  void SetLevel(int level, int64_t totalExp);
  void SetHp(int64_t hp, int64_t maxHp, float rate, int influenceId);
  void UpdateNickname();
  void RequestMonsterNickname(int attemptsLeft);
  void OnChangeNicknameModel(MonsterNicknameModel& model);

  Ref<Label> m_nameLabel, m_attackLabel, m_defenseLabel, m_moveRangeLabel;
  Ref<Label> m_currentLevelLabel, m_maxLevelLabel, m_needNextLevelExpLabel;
  Ref<Label> m_currentHpLabel, m_maxHpLabel, m_hpLabel, m_currentAddress;
  Ref<UIGauge> m_expGauge, m_hpGauge;
  Ref<Node> m_maxLevelObj;
  Ref<UISwichSpriteNameByInfluence> m_swichHpSprite;
  Ref<UISkillDetail> m_skillDetail;
  Ref<Sprite> m_typeSprite, m_attributeSprite, m_timeTypeSprite, m_favoriteSprite;
  bool m_isBuffEnable = true;
  Color m_buffedParamLabelColor{1, 0, 0, 1};

  std::array<Color, 3> m_defaultStatColors;
  Stats m_stats;
  int m_monsterId = 0;
  MonsterData m_master;
};

}  // namespace fk
