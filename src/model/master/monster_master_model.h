#pragma once

#include "model/model_base.h"
#include "model/row_table.h"
#include "net/records/account/master_rows.h"

namespace fk {

// One monster species.
struct MonsterData {
  int Id = 0;
  int SortId = 0;
  ApiDefine::MonsterType Type{};
  ApiDefine::Attribute Attribute{};
  int MstExpsId = 0;
  int MstParametersId = 0;
  int MaxLevel = 0;
  std::string Name;
  std::string ModelName;
  std::string AiSettings;
  std::string IconName;
  // Seconds for each HP regained in the box.
  int AutoRecoveryInterval = 0;
  // The materials for evolving into this species.
  int MstEvolItemsId = 0;
  std::vector<int> EvolIds;
  int MstSkillId = 0;
  int MstMonsterIconsId = 0;
  ApiDefine::PowerUpTimeType PowerupTimeType{};
  int SellPrice = 0;
  int BaseExp = 0;
  std::vector<int> BaseIds;

  void UpdateData(const ResponseMstMonsterData& record);
};

// The species by id. Like every master table it only grows, and gives null for an id that it lacks.
class MonsterMasterModel : public Model<MonsterMasterModel> {
 public:
  void UpdateMonsters(const WireList<ResponseMstMonsterData>& records);
  std::shared_ptr<MonsterData> GetData(int id) const { return m_rows.Find(id); }

 private:
  RowTable<MonsterData> m_rows;
};

// One skill.
struct SkillData {
  int Id = 0;
  std::string Name;
  std::string Description;
  int EffectType = 0;
  int StrengthLevel = 0;
};

// The skills by id.
class SkillMasterModel : public Model<SkillMasterModel> {
 public:
  void UpdateSkills(const WireList<ResponseMstSkillData>& records);
  std::shared_ptr<SkillData> GetData(int id) const { return m_rows.Find(id); }

 private:
  RowTable<SkillData> m_rows;
};

}  // namespace fk
