/*
 * Sends nickname requests and routes both replies through UpdateInfo, which keeps the last answer
 * and passes it on to the player's collection. That happens before the caller's callback and this
 * model's change event, so both find the new name in place.
 */
#include "model/monster/monster_nickname_model.h"

#include "model/monster/monster_model.h"
#include "net/client/api_caller.h"

namespace fk {

void MonsterNicknameModel::RequestGetNickname(int monsterId, ApiSuccess<ResponseMonsterGetNicknameData> onSuccess,
                                              ApiError onError) {
  // The id comes from the request, not the reply. A missing nickname becomes empty.
  const auto update = [this, monsterId](const auto& reply) { UpdateInfo(monsterId, reply.Nickname.value_or("")); };
  ApiCaller::MonsterGetNicknameAsync(monsterId, UpdateThenRefresh(onSuccess, update), onError);
}

void MonsterNicknameModel::RequestSetNickname(int monsterId, const std::string& nickname,
                                              ApiSuccess<ResponseMonsterSetNicknameData> onSuccess, ApiError onError) {
  const auto update = [this, monsterId](const auto& reply) { UpdateInfo(monsterId, reply.Nickname.value_or("")); };
  ApiCaller::MonsterSetNicknameAsync(monsterId, nickname, UpdateThenRefresh(onSuccess, update), onError);
}

void MonsterNicknameModel::UpdateInfo(int monsterId, const std::string& nickname) {
  m_nicknameInfo = {monsterId, nickname};
  // An unknown id is ignored there, though the answer is still kept here.
  MonsterModel::GetModel()->UpdateMonsterNickname(monsterId, nickname);
}

}  // namespace fk
