#pragma once

#include "net/records/account/envelopes.h"
#include "net/records/feature/monster.h"

namespace fk {

// How many of one item the player holds.
struct ResponseItemData {
  int ItemId = 0;
  int Num = 0;

  static void Keys(auto& self, auto&& key) {
    key("item_id", self.ItemId);
    key("num", self.Num);
  }
};

// Asks for the player's items.
struct RequestItemListData {
  static void Keys(auto&, auto&&) {}
};

// The player's items.
struct ResponseItemListData : ResponseDataBase {
  WireList<ResponseItemData> Items;

  static void Keys(auto& self, auto&& key) {
    key("items", self.Items);
    ResponseDataBase::Keys(self, key);
  }
};

// Uses an item on a monster in the box.
struct RequestUseItemData {
  int ItemId = 0;
  int TargetMonsterId = 0;
  int Num = 0;

  static void Keys(auto& self, auto&& key) {
    key("item_id", self.ItemId);
    key("target_id", self.TargetMonsterId);
    key("num", self.Num);
  }
};

// The monster and the item afterwards.
struct ResponseUseItemData : ResponseDataBase {
  std::optional<ResponseMonsterData> Monster;
  std::optional<ResponseItemData> Item;

  static void Keys(auto& self, auto&& key) {
    key("monster", self.Monster);
    key("item", self.Item);
    ResponseDataBase::Keys(self, key);
  }
};

// Sells some of one item.
struct RequestItemSellData {
  int ItemId = 0;
  int Num = 0;

  static void Keys(auto& self, auto&& key) {
    key("item_id", self.ItemId);
    key("num", self.Num);
  }
};

// The coins earned and the balance afterwards.
struct ResponseItemSellData : ResponseDataBase {
  int SellCoin = 0;
  int UserCoin = 0;

  static void Keys(auto& self, auto&& key) {
    key("sell_coin", self.SellCoin);
    key("user_coin", self.UserCoin);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
