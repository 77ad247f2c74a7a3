#pragma once

#include "battle/protocol/messages.h"

// A field monster's base values as they are during its time of day; 0 without a monster.
namespace fk::BattleServerStructExtention {

uint32_t TimeTypeBuffedParam(uint32_t param);
inline uint32_t TimeTypeBuffedAtk(const MonsterInfo* mi) { return mi ? TimeTypeBuffedParam(mi->Orgatk) : 0; }
inline uint32_t TimeTypeBuffedDef(const MonsterInfo* mi) { return mi ? TimeTypeBuffedParam(mi->Orgdef) : 0; }
inline uint32_t TimeTypeBuffedAp(const MonsterInfo* mi) { return mi ? TimeTypeBuffedParam(mi->Orgap) : 0; }

}  // namespace fk::BattleServerStructExtention
