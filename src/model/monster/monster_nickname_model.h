#pragma once

#include "model/model_base.h"
#include "net/records/feature/monster.h"

namespace fk {

// The nickname last fetched or set.
struct MonsterNicknameModelInfo {
  int MonsterId = 0;
  std::string Nickname;
};

// Fetches and sets nicknames, and writes what the server answers into the player's collection.
class MonsterNicknameModel : public ObservableModel<MonsterNicknameModel> {
 public:
  const MonsterNicknameModelInfo& NicknameInfo() const { return m_nicknameInfo; }

  void RequestGetNickname(int monsterId, ApiSuccess<ResponseMonsterGetNicknameData> onSuccess = {},
                          ApiError onError = {});
  void RequestSetNickname(int monsterId, const std::string& nickname,
                          ApiSuccess<ResponseMonsterSetNicknameData> onSuccess = {}, ApiError onError = {});
  void UpdateInfo(int monsterId, const std::string& nickname);

 private:
  MonsterNicknameModelInfo m_nicknameInfo;
};

}  // namespace fk
