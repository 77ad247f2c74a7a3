#pragma once

#include "net/records/records.h"

namespace fk {

// Whether a successful reply holds all that the models need of it. One that does not counts as unreadable, so that it
// fails before anything has changed.
inline bool IsUsable(const ResponseDataBase&) { return true; }
bool IsUsable(const ResponseApiServerConnectinoData& reply);
bool IsUsable(const ResponseLoginData& reply);
bool IsUsable(const ResponseMasterListData& reply);
inline bool IsUsable(const ResponseCreateUserData& reply) { return reply.UserCode && !reply.UserCode->empty(); }
inline bool IsUsable(const ResponseUserTakeoverData& reply) { return reply.UserCode && !reply.UserCode->empty(); }
inline bool IsUsable(const ResponseUseItemData& reply) { return reply.Monster && reply.Item; }
inline bool IsUsable(const ResponseMonsterFavoriteData& reply) { return reply.Monster.has_value(); }
inline bool IsUsable(const ResponseMonsterEvolData& reply) { return reply.EvolvedMonster.has_value(); }
inline bool IsUsable(const ResponseCombineMonsterData& reply) {
  return reply.Combine && reply.Combine->CombinedMonster;
}
inline bool IsUsable(const ResponseItemShopBuyData& reply) { return reply.User.has_value(); }

// A species' skill id, which travels as decimal text.
std::optional<int> ParseSkillId(const ResponseMstMonsterData& species);

}  // namespace fk
