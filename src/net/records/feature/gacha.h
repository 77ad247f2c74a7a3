#pragma once

#include "net/records/account/envelopes.h"

namespace fk {

// One gacha on offer. Its lists travel as text, such as "[1,10]".
struct ResponseGachaListInfoData {
  int Id = 0;
  WireText Name;
  WireText PickUpMonsterIds;
  int PriceType = 0;
  int Price = 0;
  int BannerId = 0;
  WireText DrawCountJson;
  WireText FreeDrawCountJson;
  WireText StartTime;
  WireText EndTime;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("name", self.Name);
    key("pick_up_monster_ids", self.PickUpMonsterIds);
    key("price_type", self.PriceType);
    key("price", self.Price);
    key("banner_id", self.BannerId);
    key("draw_count", self.DrawCountJson);
    key("free_draw_count", self.FreeDrawCountJson);
    key("start_time", self.StartTime);
    key("end_time", self.EndTime);
  }
};

// When the player last made a draw of one size.
struct ResponseGachaListUserGachaDrawTimeData {
  int GachaId = 0;
  int Count = 0;
  WireText LastDrawDate;

  static void Keys(auto& self, auto&& key) {
    key("gacha_id", self.GachaId);
    key("count", self.Count);
    key("last_draw_date", self.LastDrawDate);
  }
};

// The gachas on offer.
struct ResponseGachaListData : ResponseDataBase {
  WireList<ResponseGachaListInfoData> GachaList;
  WireList<ResponseGachaListUserGachaDrawTimeData> UserGachaDrawTimeList;

  static void Keys(auto& self, auto&& key) {
    key("gacha", self.GachaList);
    key("user_gacha_draw_times", self.UserGachaDrawTimeList);
    ResponseDataBase::Keys(self, key);
  }
};

// Draws from a gacha.
struct RequestGachaDrawData {
  int GachaId = 0;
  int Count = 0;

  static void Keys(auto& self, auto&& key) {
    key("gacha_id", self.GachaId);
    key("count", self.Count);
  }
};

// One monster drawn.
struct ResponseGachaDrawResultData {
  int MonsterId = 0;
  bool IsNew = false;

  static void Keys(auto& self, auto&& key) {
    key("monster_id", self.MonsterId);
    key("is_new", self.IsNew);
  }
};

// The monsters drawn and the balances afterwards.
struct ResponseGachaDrawData : ResponseDataBase {
  WireList<ResponseGachaDrawResultData> DrawResults;
  int Coin = 0;
  int ColorStone = 0;
  int FreeColorStone = 0;

  static void Keys(auto& self, auto&& key) {
    key("draw_result", self.DrawResults);
    key("coin", self.Coin);
    key("color_stone", self.ColorStone);
    key("free_color_stone", self.FreeColorStone);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks what a gacha can give.
struct RequestGachaDetailData {
  int GachaId = 0;

  static void Keys(auto& self, auto&& key) { key("gacha_id", self.GachaId); }
};

// One monster of a gacha, with its weight.
struct ResponseGachaDetailItem {
  int MonsterId = 0;
  int Rate = 0;

  static void Keys(auto& self, auto&& key) {
    key("monster_id", self.MonsterId);
    key("rate", self.Rate);
  }
};

// What a gacha can give.
struct ResponseGachaDetailData : ResponseDataBase {
  WireList<ResponseGachaDetailItem> GachaDetailList;

  static void Keys(auto& self, auto&& key) {
    key("list", self.GachaDetailList);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
