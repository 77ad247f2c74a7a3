/*
 * Replaces the home blocks with those of each reply, then hands the rest of the reply to the
 * models that own it.
 */
#include "model/home/home_top_model.h"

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
    // The callback and this model's observers have already run, so they still find the old date
    // flag, present count and tickers in the other models.
    UserModel::GetModel()->SetChangeDateFlag(reply.IsChangeDate);
    // A reply without this part leaves the known count as it is.
    if (reply.Present) PresentModel::GetModel()->SetUnreceivedPresentNum(reply.Present->NotReceiveNum);
    TickerModel::GetModel()->UpdateTickers(reply.Tickers);
    TickerModel::GetModel()->Refresh();
  };
  ApiCaller::HomeTopAsync(WhileAlive(answered));
}

void HomeTopModel::UpdateHomeTopInfo(const ResponseHomeTopData& reply) {
  m_homeTopInfo.Blocks.clear();
  for (const auto& block : reply.Blocks) {
    m_homeTopInfo.Blocks.push_back(
        {block.BlockId.value_or(""), block.IsComplete, eInfluenceType{block.InfluenceId}, block.ActiveUserNum});
  }
}

}  // namespace fk
