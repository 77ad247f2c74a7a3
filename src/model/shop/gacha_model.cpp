/*
 * Keeps the gachas on offer and the last draw as the server's replies report them. A listing
 * rebuilds the list from its records, attaches the player's draw times to the entries and then
 * moves the coin-priced ones to the end. A draw stores its result and passes the new balances to
 * the user model before the caller's callback runs. CheckFreeDraw answers from the stored list
 * alone, without a request.
 */
#include "model/shop/gacha_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "model/account/user_model.h"
#include "net/client/api_caller.h"

namespace fk {
namespace {

// An entry whose id is still 0 takes the id it is given. After that, only records with the same id
// pass, so one gacha's data cannot overwrite another's.
bool ClaimId(GachaModelListInfo& gacha, int id) {
  if (gacha.MstGachaId > 0 && gacha.MstGachaId != id) {
    Log::Error("異なるIDのデータが検出されました");
    return false;
  }
  gacha.MstGachaId = id;
  return true;
}

}  // namespace

void GachaModelListInfo::UpdateGachaListInfo(const ResponseGachaListInfoData& record) {
  if (!ClaimId(*this, record.Id)) return;
  Name = record.Name.value_or("");
  PriceType = ApiDefine::ResourceType{record.PriceType};
  Price = record.Price;
  BannerId = record.BannerId;
  DrawCounts = IntListOf(record.DrawCountJson);
  FreeDrawCounts = IntListOf(record.FreeDrawCountJson);
  PickUpMonsterIds = IntListOf(record.PickUpMonsterIds);
  StartTime = DateOf(record.StartTime);
  EndTime = DateOf(record.EndTime);
}

void GachaModelListInfo::UpdateUserDrawInfo(const ResponseGachaListUserGachaDrawTimeData& record) {
  if (!ClaimId(*this, record.GachaId)) return;
  // Each draw size has one entry: a record for a known count overwrites it, and a new count
  // appends one.
  const auto known = std::ranges::find(UserDrawInfos, record.Count, &UserGachaDrawInfo::Count);
  (known == UserDrawInfos.end() ? UserDrawInfos.emplace_back() : *known) = {record.Count, DateOf(record.LastDrawDate)};
}

std::shared_ptr<GachaModelListInfo> GachaModel::GetGachaListDataById(int mstGachaId) const {
  const auto found = std::ranges::find(m_lastReceivedGachaList, mstGachaId, &GachaModelListInfo::MstGachaId);
  return found == m_lastReceivedGachaList.end() ? nullptr : *found;
}

bool GachaModel::CheckFreeDraw(int mstGachaId, int count) const {
  const auto gacha = GetGachaListDataById(mstGachaId);
  if (!gacha || std::ranges::count(gacha->FreeDrawCounts, count) == 0) return false;
  // Each size is judged by itself. If 1 and 10 are both free sizes and only 10 was drawn today, 1
  // is still free and 10 is not. An entry without a date does not count as drawn.
  return std::ranges::none_of(gacha->UserDrawInfos, [count](const UserGachaDrawInfo& draw) {
    return draw.Count == count && draw.LastDrawDate && draw.LastDrawDate->Date() == DateTime::Now().Date();
  });
}

void GachaModel::RequestGachaList(ApiSuccess<GachaList> onSuccess) {
  const auto listed = [this, onSuccess](const ResponseGachaListData& reply) {
    UpdateGachaListInfos(reply);
    onSuccess(m_lastReceivedGachaList);
    Refresh();
  };
  ApiCaller::GachaListAsync(WhileAlive(listed));
}

void GachaModel::RequestDrawGacha(int gachaId, int count, ApiSuccess<GachaModelLotteryInfo> onSuccess,
                                  ApiError onError) {
  const auto drawn = [this, gachaId, count, onSuccess](const ResponseGachaDrawData& reply) {
    m_lastReceivedLotteryInfo = {reply.DrawResults.Elements(), reply.Coin, reply.ColorStone, reply.FreeColorStone};
    const auto user = UserModel::GetModel();
    user->Self()->SetCoin(reply.Coin);
    user->Self()->SetColorStone(reply.ColorStone, reply.FreeColorStone);
    user->Refresh();
    // These are set before the callback and Refresh, so both already find the id and count of this
    // draw.
    m_prevDrawGachaId = gachaId;
    m_prevDrawGachaCount = count;
    onSuccess(*m_lastReceivedLotteryInfo);
    Refresh();
  };
  ApiCaller::GachaDrawAsync(gachaId, count, WhileAlive(drawn), onError);
}

void GachaModel::UpdateGachaListInfos(const ResponseGachaListData& reply) {
  m_lastReceivedGachaList.clear();
  for (const auto& record : reply.GachaList) {
    const auto known = GetGachaListDataById(record.Id);
    m_lastReceivedGachaList.emplace_back(known ? known : std::make_shared<GachaModelListInfo>())
        ->UpdateGachaListInfo(record);
  }
  // This needs the list filled above, since the entries are looked up there. Draw times of a gacha
  // that is not listed are dropped.
  for (const auto& record : reply.UserGachaDrawTimeList) {
    if (const auto gacha = GetGachaListDataById(record.GachaId)) gacha->UpdateUserDrawInfo(record);
  }
  // A stable partition keeps the reply's order within both groups: coin A, stone B, coin C, stone
  // D becomes B, D, A, C.
  std::ranges::stable_partition(m_lastReceivedGachaList,
                                [](const auto& gacha) { return gacha->PriceType != ApiDefine::ResourceType::Coin; });
}

}  // namespace fk
