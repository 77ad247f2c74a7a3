#pragma once

#include "net/records/account/envelopes.h"
#include "net/records/feature/monster.h"

namespace fk {

// Asks which battle server runs a block.
struct RequestBattleServerBlockConnectionData {
  WireText BlockId;

  static void Keys(auto& self, auto&& key) { key("block_id", self.BlockId); }
};

// That server. `Address` goes back unchanged when joining the room.
struct ResponseBattleServerBlockConnectionData : ResponseDataBase {
  WireText IpAddress;
  int Port = 0;
  WireText Address;

  static void Keys(auto& self, auto&& key) {
    key("ip_address", self.IpAddress);
    key("port", self.Port);
    key("address", self.Address);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks on which block an owned monster stands.
struct RequestBattleServerMonsterConnectionData {
  int MonsterId = 0;

  static void Keys(auto& self, auto&& key) { key("monster_id", self.MonsterId); }
};

// That block and its server; no block id when the monster is in the box.
struct ResponseBattleServerMonsterConnectionData : ResponseDataBase {
  WireText IpAddress;
  std::optional<int> Port;
  WireText BlockId;
  std::optional<ResponseMonsterData> Monster;

  static void Keys(auto& self, auto&& key) {
    key("ip_address", self.IpAddress);
    key("port", self.Port);
    key("block_id", self.BlockId);
    key("monster", self.Monster);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
