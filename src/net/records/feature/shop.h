#pragma once

#include "net/records/account/envelopes.h"

namespace fk {

// One offer of the item shop, priced in colour stones.
struct ResponseItemShopListItemData {
  int Id = 0;
  WireText Name;
  int Price = 0;
  WireText Detail;
  int ItemIconId = 0;
  WireText StartTime;
  WireText EndTime;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("name", self.Name);
    key("price", self.Price);
    key("detail", self.Detail);
    key("item_icon_id", self.ItemIconId);
    key("start_time", self.StartTime);
    key("end_time", self.EndTime);
  }
};

// The item shop's offers.
struct ResponseItemShopListData : ResponseDataBase {
  WireList<ResponseItemShopListItemData> ItemShopList;

  static void Keys(auto& self, auto&& key) {
    key("itemShopLists", self.ItemShopList);
    ResponseDataBase::Keys(self, key);
  }
};

// Buys an offer of the item shop.
struct RequestItemShopBuyData {
  int MstItemShopId = 0;

  static void Keys(auto& self, auto&& key) { key("mst_item_shop_id", self.MstItemShopId); }
};

// The player's balances after a purchase.
struct ResponseItemShopBuyUserData {
  int Coin = 0;
  int ColorStone = 0;
  int FreeColorStone = 0;

  static void Keys(auto& self, auto&& key) {
    key("coin", self.Coin);
    key("color_stone", self.ColorStone);
    key("free_color_stone", self.FreeColorStone);
  }
};

// One item that a purchase delivered.
struct ResponseItemBoughtItemData {
  int BoughtItemId = 0;
  int BoughtItemNum = 0;

  static void Keys(auto& self, auto&& key) {
    key("bought_item_id", self.BoughtItemId);
    key("bought_item_num", self.BoughtItemNum);
  }
};

// How many of that item the player now holds.
struct ResponseItemUserItemData {
  int UserItemId = 0;
  int UserItemNum = 0;

  static void Keys(auto& self, auto&& key) {
    key("user_item_id", self.UserItemId);
    key("user_item_num", self.UserItemNum);
  }
};

// The result of a purchase in the item shop.
struct ResponseItemShopBuyData : ResponseDataBase {
  std::optional<ResponseItemShopBuyUserData> User;
  WireList<ResponseItemBoughtItemData> BoughtItems;
  WireList<ResponseItemUserItemData> UserItems;

  static void Keys(auto& self, auto&& key) {
    key("user", self.User);
    key("bought", self.BoughtItems);
    key("userItemList", self.UserItems);
    ResponseDataBase::Keys(self, key);
  }
};

// One offer that adds `Val` places to a box.
struct ResponseBoxShopListItemData {
  int Id = 0;
  WireText Name;
  WireText Detail;
  int Type = 0;
  int Price = 0;
  int Val = 0;
  WireText StartTime;
  WireText EndTime;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("name", self.Name);
    key("detail", self.Detail);
    key("type", self.Type);
    key("price", self.Price);
    key("val", self.Val);
    key("start_time", self.StartTime);
    key("end_time", self.EndTime);
  }
};

// The box shop's offers.
struct ResponseBoxShopListData : ResponseDataBase {
  WireList<ResponseBoxShopListItemData> BoxShopList;

  static void Keys(auto& self, auto&& key) {
    key("shop_item_list", self.BoxShopList);
    ResponseDataBase::Keys(self, key);
  }
};

// Buys an offer of the box shop.
struct RequestBoxShopBuyData {
  int MstBoxShopId = 0;

  static void Keys(auto& self, auto&& key) { key("box_shop_id", self.MstBoxShopId); }
};

// The balances and box sizes afterwards.
struct ResponseBoxShopBuyData : ResponseDataBase {
  int FreeColorStone = 0;
  int ColorStone = 0;
  int MaxMonsterBox = 0;
  int MaxItemBox = 0;

  static void Keys(auto& self, auto&& key) {
    key("free_color_stone", self.FreeColorStone);
    key("color_stone", self.ColorStone);
    key("max_monster_box", self.MaxMonsterBox);
    key("max_item_box", self.MaxItemBox);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
