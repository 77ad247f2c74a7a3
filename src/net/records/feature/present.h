#pragma once

#include "net/records/account/envelopes.h"

namespace fk {

// What every present has.
struct ResponsePresentData {
  int Id = 0;
  int PresentId = 0;
  int Kind = 0;
  int Type = 0;
  WireText Title;
  WireText Message;
  WireText Address;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("present_id", self.PresentId);
    key("kind", self.Kind);
    key("type", self.Type);
    key("title", self.Title);
    key("message", self.Message);
    key("address", self.Address);
  }
};

// A present that waits in the box.
struct ResponseUnreceivedPresentData : ResponsePresentData {
  WireText AcquisitionDate;
  WireText ReceiptLimit;

  static void Keys(auto& self, auto&& key) {
    key("created", self.AcquisitionDate);
    key("limit_time", self.ReceiptLimit);
    ResponsePresentData::Keys(self, key);
  }
};

// A present in the box's history.
struct ResponseReceivedPresentData : ResponsePresentData {
  WireText ReceiptDate;

  static void Keys(auto& self, auto&& key) {
    key("created", self.ReceiptDate);
    ResponsePresentData::Keys(self, key);
  }
};

// The present box.
struct ResponsePresentListData : ResponseDataBase {
  WireList<ResponseUnreceivedPresentData> UnreceivedPresents;
  WireList<ResponseReceivedPresentData> ReceivedPresents;

  static void Keys(auto& self, auto&& key) {
    key("not_receive", self.UnreceivedPresents);
    key("received", self.ReceivedPresents);
    ResponseDataBase::Keys(self, key);
  }
};

// Takes presents out of the box.
struct RequestPresentReceiveData {
  WireList<int> PresentIds;

  static void Keys(auto& self, auto&& key) { key("present_ids", self.PresentIds); }
};

// The outcome for one present.
struct ResponsePresentReceivedItemData {
  int Id = 0;
  int PresentId = 0;
  int Type = 0;
  int Kind = 0;
  int Num = 0;
  int State = 0;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("present_id", self.PresentId);
    key("type", self.Type);
    key("kind", self.Kind);
    key("num", self.Num);
    key("state", self.State);
  }
};

// The player's balances after receiving.
struct ResponsePresentReceivedUserData {
  int Coin = 0;
  int FreeColorStone = 0;

  static void Keys(auto& self, auto&& key) {
    key("coin", self.Coin);
    key("free_color_stone", self.FreeColorStone);
  }
};

// The outcome for each present asked for.
struct ResponsePresentReceiveData : ResponseDataBase {
  WireList<ResponsePresentReceivedItemData> ReceivedPresents;
  std::optional<ResponsePresentReceivedUserData> User;

  static void Keys(auto& self, auto&& key) {
    key("received", self.ReceivedPresents);
    key("user", self.User);
    ResponseDataBase::Keys(self, key);
  }
};

// How many presents wait in the box.
struct ResponsePresentNumData {
  int NotReceiveNum = 0;

  static void Keys(auto& self, auto&& key) { key("not_receive_num", self.NotReceiveNum); }
};

}  // namespace fk
