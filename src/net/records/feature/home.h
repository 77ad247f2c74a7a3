#pragma once

#include "net/records/account/envelopes.h"
#include "net/records/feature/present.h"

namespace fk {

// One block of the home area.
struct ResponseHomeTopBlockData {
  WireText BlockId;
  bool IsComplete = false;
  int InfluenceId = 0;
  int ActiveUserNum = 0;

  static void Keys(auto& self, auto&& key) {
    key("block_id", self.BlockId);
    key("is_complete", self.IsComplete);
    key("influence_id", self.InfluenceId);
    key("active_user_num", self.ActiveUserNum);
  }
};

// One message of the footer's ticker.
struct ResponseTickerData {
  int Id = 0;
  int Priority = 0;
  WireText Text;
  WireText StartTime;
  WireText EndTime;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("priority", self.Priority);
    key("text", self.Text);
    key("start_time", self.StartTime);
    key("end_time", self.EndTime);
  }
};

// The home area, its blocks row by row from the top.
struct ResponseHomeTopData : ResponseDataBase {
  WireList<ResponseHomeTopBlockData> Blocks;
  WireList<ResponseTickerData> Tickers;
  std::optional<ResponsePresentNumData> Present;
  bool IsChangeDate = false;

  static void Keys(auto& self, auto&& key) {
    key("block", self.Blocks);
    key("tickers", self.Tickers);
    key("present", self.Present);
    key("change_date", self.IsChangeDate);
    ResponseDataBase::Keys(self, key);
  }
};

// Asks for the detail of a home block.
struct RequestHomeDetailData {
  WireText BlockId;

  static void Keys(auto& self, auto&& key) { key("block_id", self.BlockId); }
};

// One row of a block's ranking.
struct ResponseHomeDetailRankData {
  WireText Nickname;
  int Point = 0;
  int InfluenceId = 0;

  static void Keys(auto& self, auto&& key) {
    key("nickname", self.Nickname);
    key("point", self.Point);
    key("influence_id", self.InfluenceId);
  }
};

// One reward for clearing a block.
struct ResponseHomeDetailRewardData {
  int Type = 0;
  int RewardId = 0;
  int RewardNum = 0;

  static void Keys(auto& self, auto&& key) {
    key("type", self.Type);
    key("reward_id", self.RewardId);
    key("reward_num", self.RewardNum);
  }
};

// A block's address, ranking and rewards. Rank 0 is unranked.
struct ResponseHomeDetailData : ResponseDataBase {
  int TotalUserNum = 0;
  int MyPoint = 0;
  int MyRank = 0;
  int CompletePoint = 0;
  WireText Address;
  WireList<ResponseHomeDetailRankData> Rankings;
  WireList<ResponseHomeDetailRewardData> Rewards;

  static void Keys(auto& self, auto&& key) {
    key("total_user_num", self.TotalUserNum);
    key("my_point", self.MyPoint);
    key("my_rank", self.MyRank);
    key("complete_point", self.CompletePoint);
    key("address", self.Address);
    key("ranking", self.Rankings);
    key("rewards", self.Rewards);
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
