/*
 * Derives a monster's name, buffed stats and HP from its stored values, its species row, the
 * server's clock and the time of day. The two UpdateInfo overloads fill the stored values: a web
 * record brings its own recovery time, while for a battle record that time is worked out here. HP
 * in the box is not counted up in storage but computed on each read.
 */
#include "model/monster/monster_model_info.h"

#include <algorithm>
#include <cmath>

#include "app/core/logger.h"
#include "engine/core/math.h"
#include "model/master/general_master_model.h"
#include "model/monster/game_timer.h"
#include "net/client/server_timer.h"

namespace fk {

std::shared_ptr<MonsterData> MonsterModelInfo::Master() const {
  // The row is cached, and looked up again when MasterId has changed or no row was found before.
  if (!m_master || m_master->Id != MasterId) m_master = MonsterMasterModel::GetModel()->GetData(MasterId);
  return m_master;
}

std::string MonsterModelInfo::DispName() const { return Nickname.empty() && Master() ? Master()->Name : Nickname; }

std::string MonsterModelInfo::CurrentAddress() const {
  if (BoxFlag) return "";
  return BlockAddressName.empty() ? "住所不明" : BlockAddressName;
}

float MonsterModelInfo::TimeTypePowerUpRate() {
  constexpr int kWhole = 100;
  namespace General = ApiDefine::General;
  const int percent =
      GeneralMasterModel::GetModel()->GetGeneralVal(General::Code::VAL, General::Key::TIME_TYPE_POWER_UP_RATE, kWhole);
  // A setting of 120 gives a rate of 1.2.
  return static_cast<float>(percent) / kWhole;
}

bool MonsterModelInfo::IsTimeTypeBuffAvailable() const {
  return Master() && Master()->PowerupTimeType == GameTimer::instance()->PowerUpTimeType.Value();
}

int MonsterModelInfo::Buffed(int stat) const {
  return IsTimeTypeBuffAvailable() ? ToInt(static_cast<float>(stat) * TimeTypePowerUpRate()) : stat;
}

int MonsterModelInfo::CurrentHp() const {
  const int interval = Master() ? Master()->AutoRecoveryInterval : 0;
  const int remaining = HpRecoveryRemainingSec();
  double hp = HpForField;
  // On a field the reported HP stands. In the box one point returns per interval: with MaxHp 100,
  // 95 seconds left and an interval of 10, ceil(9.5) leaves 10 points missing, so HP is 90.
  if (BoxFlag && remaining == 0) {
    hp = MaxHp;
  } else if (BoxFlag && interval > 0) {
    hp = static_cast<double>(MaxHp) - std::ceil(static_cast<float>(remaining) / static_cast<float>(interval));
  }
  // A long remaining time could push the result below zero, and a reported HP could exceed the
  // maximum.
  return std::max(0, std::min(ToInt(hp), MaxHp));
}

float MonsterModelInfo::CurrentHpRate() const {
  // Besides avoiding a division by zero, the rate of 0 makes such a monster count as recovering,
  // so it cannot be placed.
  return MaxHp == 0 ? 0 : static_cast<float>(CurrentHp()) / static_cast<float>(MaxHp);
}

int MonsterModelInfo::HpRecoveryRemainingSec() const {
  return std::max(0, ToInt(static_cast<double>(HpRecoveryTime) - ServerTimer::Now()));
}

void MonsterModelInfo::UpdateInfo(const ResponseMonsterData& record) {
  Id = record.Id;
  MasterId = record.MonsterId;
  Nickname = record.Nickname.value_or("");
  BlockId = record.BlockId.value_or("");
  BlockAddressName = record.AddressName.value_or("");
  CellPosX = record.X;
  CellPosY = record.Y;
  Level = record.Level;
  Exp = record.Exp;
  BoxFlag = record.InBox;
  MaxHp = record.MaxHp;
  Attack = record.Attack;
  Defense = record.Defense;
  Ap = record.Ap;
  Luck = record.Luck;
  SkillId = record.SkillId;
  FavoriteType = ApiDefine::FavoriteType{record.Favorite};
  HpRecoveryTime = record.RecoveryTime;
  HpForField = record.Hp;
}

// Id, nickname, address and box flag are left as they were.
void MonsterModelInfo::UpdateInfo(const MonsterInfo& monster) {
  MasterId = monster.Mstmonstersid;
  Ap = monster.Orgap;
  Attack = monster.Orgatk;
  Defense = monster.Orgdef;
  Exp = monster.Exp;
  HpForField = monster.Hp;
  Level = monster.Level;
  Luck = monster.Luck;
  MaxHp = monster.Maxhp;
  SkillId = monster.Skillid;
  // Cells are numbered row by row: if a block had 10 columns, cell 23 would be X 3, Y 2.
  CellPosX = monster.Cellid % kBlockColumns;
  CellPosY = monster.Cellid / kBlockColumns;
  // MasterId must be set before this check, which looks the species up by it. Without a species
  // the old HpRecoveryTime stays.
  if (!Master()) return Logger::Debug(" HpRecoveryTimeが設定されなかった：unknown species " + std::to_string(MasterId));
  const double missingHp = static_cast<double>(MaxHp) - HpForField;
  // With 50 HP missing and an interval of 10, recovery ends 500 seconds from now.
  HpRecoveryTime = ToInt(ServerTimer::Now() + Master()->AutoRecoveryInterval * missingHp);
}

}  // namespace fk
