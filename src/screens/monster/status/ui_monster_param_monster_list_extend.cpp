/*
 * Fills a compact monster block from a battle message or the player's own record. Both SetParam
 * overloads hand the species' traits to SetSpecies and then write level, HP and stats through the
 * single-value setters. Those setters keep no state of their own: each writes straight to its
 * widgets, so the last call wins.
 */
#include "screens/monster/status/ui_monster_param_monster_list_extend.h"

#include "app/util/format.h"
#include "app/widgets/ui_utility.h"
#include "ui/framework/rig/ui_rig_model_view.h"
#include "ui/framework/widgets/ui_gauge.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

using namespace UIUtility;

FK_COMPONENT(UIMonsterParam_MonsterListExtend, Component) {
  FK_FIELDS(m_nameLabel, m_levelLabel, m_hpLabel, m_attackLabel, m_defenseLabel, m_apLabel, m_attributeSprite,
            m_typeSprite, m_frameSwitch, m_monsterRig, m_hpGauge);
}

void UIMonsterParam_MonsterListExtend::SetParam(const MonsterInfo& info) {
  // Without a master row the name, model and marks stay as they were, while the numbers below are
  // still written.
  if (const auto master = MonsterMasterModel::GetModel()->GetData(info.Mstmonstersid)) SetSpecies(*master);
  // Follows SetSpecies, which also sets the frame, so that the time type carried by the message
  // takes precedence over the master's.
  SetMonsterFrame(static_cast<ApiDefine::PowerUpTimeType>(info.Poweruptimetype));
  SetMonsterLevel(info.Level);
  SetMonsterHp(info.Hp, info.Maxhp);
  SetMonsterAttack(info.Orgatk);
  SetMonsterDefence(info.Orgdef);
  SetMonsterAp(info.Orgap);
}

void UIMonsterParam_MonsterListExtend::SetParam(const MonsterModelInfoPtr& info) {
  if (!info) return;
  // This overload sets no frame itself; it relies on SetSpecies for that.
  if (const auto master = info->Master()) SetSpecies(*master);
  SetMonsterLevel(info->Level);
  SetMonsterHp(info->CurrentHp(), info->MaxHp);
  SetMonsterAttack(info->Attack);
  SetMonsterDefence(info->Defense);
  SetMonsterAp(info->Ap);
}

void UIMonsterParam_MonsterListExtend::SetSpecies(const MonsterData& master) {
  SetMonsterName(master.Name);
  SetMonsterFrame(master.PowerupTimeType);
  SetMonsterRig(master.Id);
  SetAttribute(master.Attribute);
  SetMonsterType(master.Type);
}

void UIMonsterParam_MonsterListExtend::SetMonsterName(const std::string& name) { SetLabel(m_nameLabel, name); }

void UIMonsterParam_MonsterListExtend::SetMonsterRig(int monsterMasterId) {
  // Called directly on the widget, which may be absent, hence the test.
  if (m_monsterRig) m_monsterRig->SetMonsterModel(monsterMasterId);
}

void UIMonsterParam_MonsterListExtend::SetMonsterFrame(ApiDefine::PowerUpTimeType timeType) {
  // Tab 1 is the night frame; every other time type gets tab 0.
  if (m_frameSwitch) m_frameSwitch->UpdateTabContents(timeType == ApiDefine::PowerUpTimeType::Night ? 1 : 0);
}

void UIMonsterParam_MonsterListExtend::SetMonsterLevel(int level) { SetLabel(m_levelLabel, Format("Lv.{0:0}", level)); }

void UIMonsterParam_MonsterListExtend::SetMonsterHp(int hp, int hp_max) {
  SetLabel(m_hpLabel, Format("[391400]ＨＰ[-] [007510]{0:0}/{1:0}[-]", hp, hp_max));
  // The gauge's range is kept at 1 or more, so a maximum of 0 gives an empty gauge over a range of
  // 1. The label above still shows the 0.
  SetGauge(m_hpGauge, std::max(1, hp_max), hp, true);
}

void UIMonsterParam_MonsterListExtend::SetMonsterAttack(int attack) { SetLabel(m_attackLabel, attack); }
void UIMonsterParam_MonsterListExtend::SetMonsterDefence(int defense) { SetLabel(m_defenseLabel, defense); }
void UIMonsterParam_MonsterListExtend::SetMonsterAp(int ap) { SetLabel(m_apLabel, ap); }

void UIMonsterParam_MonsterListExtend::SetAttribute(ApiDefine::Attribute attribute) {
  // The number in the sprite's name is the enum's value: a value of 2 gives "attribute_2".
  SetSpriteName(m_attributeSprite, Format(AttributeSpriteNameFormat, static_cast<int>(attribute)));
}

void UIMonsterParam_MonsterListExtend::SetMonsterType(ApiDefine::MonsterType type) {
  SetSpriteName(m_typeSprite, Format(TypeSpriteNameFormat, static_cast<int>(type)));
}

}  // namespace fk
