/*
 * Scales a monster's base value by a percentage from the master data.
 */
#include "battle/client/battle_server_struct_extention.h"

#include "engine/core/math.h"
#include "model/master/general_master_model.h"
#include "net/client/api_define.h"

namespace fk {

uint32_t BattleServerStructExtention::TimeTypeBuffedParam(uint32_t param) {
  namespace General = ApiDefine::General;
  constexpr int kUnchanged = 100;
  // Without an entry the rate is 100, which changes nothing.
  const int64_t rate = GeneralMasterModel::GetModel()->GetGeneralVal(General::Code::VAL,
                                                                     General::Key::TIME_TYPE_POWER_UP_RATE, kUnchanged);
  // The product is 64-bit: 150 * 40 = 6000, which gives 60.
  const float buffed = static_cast<float>(rate * param) / kUnchanged;
  return ToInt<uint32_t>(buffed);
}

}  // namespace fk
