#pragma once

#include "battle/protocol/responses.h"
#include "model/master/monster_master_model.h"
#include "net/records/feature/monster.h"

namespace fk {

// One owned monster, with the values that depend on the time and on its species. A monster whose species the master
// lacks has no name, no buff, and its HP as last reported.
class MonsterModelInfo {
 public:
  int Id = 0;
  int MasterId = 0;
  std::string Nickname;
  std::string BlockId;
  std::string BlockAddressName;
  int CellPosX = 0;
  int CellPosY = 0;
  int Level = 0;
  int Exp = 0;
  // False while it stands on a field.
  bool BoxFlag = false;
  int MaxHp = 0;
  // These three are without the buff.
  int Attack = 0;
  int Defense = 0;
  int Ap = 0;
  int Luck = 0;
  int SkillId = 0;
  ApiDefine::FavoriteType FavoriteType{};
  // The server time at which its HP is full again in the box.
  int HpRecoveryTime = 0;
  int HpForField = 0;

  // Null when the master lacks the species.
  std::shared_ptr<MonsterData> Master() const;
  std::string DispName() const;
  // Empty in the box.
  std::string CurrentAddress() const;
  bool IsFavorite() const { return FavoriteType != ApiDefine::FavoriteType::None; }

  static float TimeTypePowerUpRate();
  bool IsTimeTypeBuffAvailable() const;
  int BuffedAttack() const { return Buffed(Attack); }
  int BuffedDefense() const { return Buffed(Defense); }
  int BuffedAp() const { return Buffed(Ap); }

  int CurrentHp() const;
  float CurrentHpRate() const;
  int HpRecoveryRemainingSec() const;
  bool IsRecovering() const { return CurrentHpRate() < 1; }
  bool CanPlace() const { return BoxFlag && !IsRecovering(); }

  void UpdateInfo(const ResponseMonsterData& record);
  // Recovery in the box starts again from the HP reported.
  void UpdateInfo(const MonsterInfo& monster);
  void UpdateInfo(const UseItemResponse& response) { UpdateInfo(response.rawData.Monster); }
  void UpdateNickname(std::string nickname) { Nickname = std::move(nickname); }
  void UpdateBlockId(std::string blockId) { BlockId = std::move(blockId); }
  std::shared_ptr<MonsterModelInfo> Clone() const { return std::make_shared<MonsterModelInfo>(*this); }

 private:
  int Buffed(int stat) const;

  mutable std::shared_ptr<MonsterData> m_master;
};

using MonsterModelInfoPtr = std::shared_ptr<MonsterModelInfo>;
using MonsterModelInfoList = std::vector<MonsterModelInfoPtr>;

}  // namespace fk
