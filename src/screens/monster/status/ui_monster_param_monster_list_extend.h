/*
 * Declares a monster block that can be filled whole, through SetParam, or one value at a time
 * through public setters.
 */
#pragma once

#include "screens/monster/status/ui_monster_param_base.h"

namespace fk {

// Forward declarations are enough for the Ref fields below; the source file includes the full
// types.
class UIGauge;
class UIRigModelView;
class UITabContents;

// The compact block of a list: the species' name, and the stats without their buff.
class UIMonsterParam_MonsterListExtend : public UIMonsterParamBase {
  FK_TYPE(UIMonsterParam_MonsterListExtend);

 public:
  void SetParam(const MonsterInfo& info) override;
  void SetParam(const MonsterModelInfoPtr& info) override;

  void SetMonsterName(const std::string& name);
  void SetMonsterRig(int monsterMasterId);
  void SetMonsterFrame(ApiDefine::PowerUpTimeType timeType);
  void SetMonsterLevel(int level);
  // Writes both the text and the gauge; hp_max may be 0.
  void SetMonsterHp(int hp, int hp_max);
  void SetMonsterAttack(int attack);
  void SetMonsterDefence(int defense);
  void SetMonsterAp(int ap);
  void SetAttribute(ApiDefine::Attribute attribute);
  void SetMonsterType(ApiDefine::MonsterType type);

 private:
  // Sets what follows from the species alone: name, frame, model, attribute and type.
  void SetSpecies(const MonsterData& master);

  Ref<Label> m_nameLabel, m_levelLabel, m_hpLabel, m_attackLabel, m_defenseLabel, m_apLabel;
  Ref<Sprite> m_attributeSprite, m_typeSprite;
  Ref<UITabContents> m_frameSwitch;
  Ref<UIRigModelView> m_monsterRig;
  Ref<UIGauge> m_hpGauge;
};

}  // namespace fk
