#pragma once

#include "net/records/account/envelopes.h"

namespace fk {

// One owned monster. `RecoveryTime` is the Unix time at which its HP is full again in the box.
struct ResponseMonsterData {
  int Id = 0;
  int MonsterId = 0;
  WireText Nickname;
  WireText BlockId;
  int X = 0;
  int Y = 0;
  int Level = 0;
  int Hp = 0;
  int MaxHp = 0;
  int Attack = 0;
  int Defense = 0;
  int Ap = 0;
  int Exp = 0;
  int Luck = 0;
  int SkillId = 0;
  bool InBox = false;
  int RecoveryTime = 0;
  WireText AddressName;
  int Favorite = 0;
  int ReturnTime = 0;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("monster_id", self.MonsterId);
    key("nickname", self.Nickname);
    key("block_id", self.BlockId);
    key("x", self.X);
    key("y", self.Y);
    key("lev", self.Level);
    key("hp", self.Hp);
    key("max_hp", self.MaxHp);
    key("atk", self.Attack);
    key("def", self.Defense);
    key("ap", self.Ap);
    key("exp", self.Exp);
    key("luck", self.Luck);
    key("skill_id", self.SkillId);
    key("is_in_box", self.InBox);
    key("recovery_time", self.RecoveryTime);
    key("address_name", self.AddressName);
    key("favorite", self.Favorite);
    key("return_time", self.ReturnTime);
  }
};

// Asks for the player's monsters.
struct RequestMonsterListData {
  static void Keys(auto&, auto&&) {}
};

// The player's monsters.
struct ResponseMonsterListData : ResponseDataBase {
  WireList<ResponseMonsterData> Monsters;

  static void Keys(auto& self, auto&& key) {
    key("monsters", self.Monsters);
    ResponseDataBase::Keys(self, key);
  }
};

// Sets a monster's favourite mark.
struct RequestMonsterFavoriteData {
  int MonsterId = 0;
  int Favorite = 0;

  static void Keys(auto& self, auto&& key) {
    key("monster_id", self.MonsterId);
    key("favorite", self.Favorite);
  }
};

// The monster with its new mark.
struct ResponseMonsterFavoriteData : ResponseDataBase {
  std::optional<ResponseMonsterData> Monster;

  static void Keys(auto& self, auto&& key) {
    key("monster", self.Monster);
    ResponseDataBase::Keys(self, key);
  }
};

// Sells monsters.
struct RequestMonsterSellData {
  WireList<int> MonsterIds;

  static void Keys(auto& self, auto&& key) { key("monster_ids", self.MonsterIds); }
};

// The coins earned and the balance afterwards.
struct ResponseMonsterSellData : ResponseDataBase {
  int SellCoin = 0;
  int UserCoin = 0;

  static void Keys(auto& self, auto&& key) {
    key("sell_coin", self.SellCoin);
    key("user_coin", self.UserCoin);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks for a monster's nickname.
struct RequestMonsterGetNicknameData {
  int MonsterId = 0;

  static void Keys(auto& self, auto&& key) { key("monster_id", self.MonsterId); }
};

// That nickname.
struct ResponseMonsterGetNicknameData : ResponseDataBase {
  WireText Nickname;

  static void Keys(auto& self, auto&& key) {
    key("nickname", self.Nickname);
    ResponseDataBase::Keys(self, key);
  }
};

// Renames a monster.
struct RequestMonsterSetNicknameData {
  int MonsterId = 0;
  WireText Nickname;

  static void Keys(auto& self, auto&& key) {
    key("monster_id", self.MonsterId);
    key("nickname", self.Nickname);
  }
};

// The nickname as stored.
struct ResponseMonsterSetNicknameData : ResponseDataBase {
  WireText Nickname;

  static void Keys(auto& self, auto&& key) {
    key("nickname", self.Nickname);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
