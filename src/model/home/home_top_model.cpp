#include "model/home/home_top_model.h"

#include "engine/core/clock.h"
#include "model/account/user_model.h"
#include "model/home/ticker_model.h"
#include "model/item/present_model.h"
#include "net/client/api_caller.h"

namespace fk {

void HomeTopModel::RequestHomeTop(ApiSuccess<ResponseHomeTopData> onSuccess) {
  const auto answered = [this, onSuccess](const ResponseHomeTopData& reply) {
    UpdateHomeTopInfo(reply);
    onSuccess(reply);
    Refresh();
    UserModel::GetModel()->SetChangeDateFlag(reply.IsChangeDate);
    if (reply.Present) PresentModel::GetModel()->SetUnreceivedPresentNum(reply.Present->NotReceiveNum);
    TickerModel::GetModel()->UpdateTickers(reply.Tickers);
    TickerModel::GetModel()->Refresh();
  };
  ApiCaller::HomeTopAsync(WhileAlive(answered));
}

void HomeTopModel::DummyRequestHomeTop(ApiSuccess<ResponseHomeTopData> onSuccess) {
  constexpr int kFirstBlockId = 10000;
  constexpr int kBlockCount = 25;
  constexpr int kMostUsers = 5;
  ResponseHomeTopData reply;
  for (int id = kFirstBlockId; id < kFirstBlockId + kBlockCount; ++id) {
    reply.Blocks.Add({.BlockId = std::to_string(id),
                      .IsComplete = Random::Range(0, 2) == 0,
                      .ActiveUserNum = Random::Range(0, kMostUsers + 1)});
  }
  UpdateHomeTopInfo(reply);
  onSuccess(reply);
  Refresh();
}

void HomeTopModel::UpdateHomeTopInfo(const ResponseHomeTopData& reply) {
  m_homeTopInfo.Blocks.clear();
  for (const auto& block : reply.Blocks) {
    m_homeTopInfo.Blocks.push_back(
        {block.BlockId.value_or(""), block.IsComplete, eInfluenceType{block.InfluenceId}, block.ActiveUserNum});
  }
}

}  // namespace fk
