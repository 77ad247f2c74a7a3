/*
 * Converts monster and skill records into the rows that the game reads by id. Lists that travel as
 * JSON text are parsed once here, as is the skill id, so readers get plain numbers.
 */
#include "model/master/monster_master_model.h"

#include "model/record_text.h"
#include "net/client/reply_checks.h"

namespace fk {

// The whole row is replaced, so a field left out of this list would return to its default on each
// update. The names must follow the order of declaration in MonsterData, as C++ requires. A skill
// id that cannot be parsed becomes 0.
void MonsterData::UpdateData(const ResponseMstMonsterData& record) {
  *this = {
      .Id = record.MonsterId,
      .SortId = record.SortId,
      .Type = ApiDefine::MonsterType{record.Type},
      .Attribute = ApiDefine::Attribute{record.Attribute},
      .MstExpsId = record.MstExpsId,
      .MstParametersId = record.MstParametersId,
      .MaxLevel = record.MaxLevel,
      .Name = record.Name.value_or(""),
      .ModelName = record.RigModel.value_or(""),
      .AiSettings = record.AiSettings.value_or(""),
      .IconName = record.IconName.value_or(""),
      .AutoRecoveryInterval = record.AutoRecoveryInterval,
      .MstEvolItemsId = record.MstEvolItemsId,
      .EvolIds = IntListOf(record.EvolIdsJson),
      .MstSkillId = ParseSkillId(record).value_or(0),
      .MstMonsterIconsId = record.MstMonsterIconsId,
      .PowerupTimeType = ApiDefine::PowerUpTimeType{record.PowerUpTimeType},
      .SellPrice = record.SellPrice,
      .BaseExp = record.BaseExp,
      .BaseIds = IntListOf(record.BaseIdsJson),
  };
}

void MonsterMasterModel::UpdateMonsters(const WireList<ResponseMstMonsterData>& records) {
  // Rows are keyed by MonsterId, the same id that a monster present carries as its PresentId.
  for (const auto& record : records) m_rows.Obtain(record.MonsterId)->UpdateData(record);
}

void SkillMasterModel::UpdateSkills(const WireList<ResponseMstSkillData>& records) {
  for (const auto& record : records) {
    *m_rows.Obtain(record.Id) = {record.Id, record.Name.value_or(""), record.Description.value_or(""),
                                 record.EffectType, record.StrengthLevel};
  }
}

}  // namespace fk
