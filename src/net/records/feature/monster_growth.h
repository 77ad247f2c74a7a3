#pragma once

#include "net/records/account/envelopes.h"
#include "net/records/feature/item.h"
#include "net/records/feature/monster.h"

namespace fk {

// Strengthens a monster by consuming others.
struct RequestCombineMonsterData {
  int BaseId = 0;
  WireList<int> MaterialIds;

  static void Keys(auto& self, auto&& key) {
    key("base_id", self.BaseId);
    key("material_ids", self.MaterialIds);
  }
};

// The base monster and the coin balance after combining.
struct ResponseCombineData {
  int Coin = 0;
  bool IsCriticalSuccess = false;
  std::optional<ResponseMonsterData> CombinedMonster;

  static void Keys(auto& self, auto&& key) {
    key("coin", self.Coin);
    key("is_critical_success", self.IsCriticalSuccess);
    key("monster", self.CombinedMonster);
  }
};

// The result of combining.
struct ResponseCombineMonsterData : ResponseDataBase {
  std::optional<ResponseCombineData> Combine;

  static void Keys(auto& self, auto&& key) {
    key("combine", self.Combine);
    ResponseDataBase::Keys(self, key);
  }
};

// Evolves an owned monster into the species `EvolId`.
struct RequestMonsterEvolData {
  int BaseId = 0;
  int EvolId = 0;

  static void Keys(auto& self, auto&& key) {
    key("base_id", self.BaseId);
    key("evol_id", self.EvolId);
  }
};

// The evolved monster and what is left of the materials.
struct ResponseMonsterEvolData : ResponseDataBase {
  WireList<ResponseItemData> Items;
  std::optional<ResponseMonsterData> EvolvedMonster;

  static void Keys(auto& self, auto&& key) {
    key("items", self.Items);
    key("monster", self.EvolvedMonster);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
