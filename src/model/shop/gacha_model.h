#pragma once

#include "model/model_base.h"
#include "model/record_text.h"
#include "net/records/feature/gacha.h"

namespace fk {

// When the player last made a draw of one size.
struct UserGachaDrawInfo {
  int Count = 0;
  std::optional<DateTime> LastDrawDate;
};

// One gacha on offer.
struct GachaModelListInfo {
  int MstGachaId = 0;
  std::string Name;
  ApiDefine::ResourceType PriceType{};
  // Of a single draw.
  int Price = 0;
  int BannerId = 0;
  std::vector<int> DrawCounts;
  // The sizes of draw that are free once a day.
  std::vector<int> FreeDrawCounts;
  std::optional<DateTime> StartTime;
  std::optional<DateTime> EndTime;
  std::vector<int> PickUpMonsterIds;
  std::vector<UserGachaDrawInfo> UserDrawInfos;

  void UpdateGachaListInfo(const ResponseGachaListInfoData& record);
  void UpdateUserDrawInfo(const ResponseGachaListUserGachaDrawTimeData& record);
};

using GachaList = std::vector<std::shared_ptr<GachaModelListInfo>>;

// The monsters of one draw, and the balances after it.
struct GachaModelLotteryInfo {
  std::vector<ResponseGachaDrawResultData> DrawResults;
  int Coin = 0;
  int ColorStone = 0;
  int FreeColorStone = 0;
};

// The gachas on offer, those priced in coins last, and the last draw.
class GachaModel : public ObservableModel<GachaModel> {
 public:
  const GachaList& LastReceivedGachaList() const { return m_lastReceivedGachaList; }
  std::shared_ptr<GachaModelListInfo> GetGachaListDataById(int mstGachaId) const;
  // By the device's date and the last listing: a free draw stays free here until the gachas are listed again.
  bool CheckFreeDraw(int mstGachaId, int count) const;

  const std::optional<GachaModelLotteryInfo>& LastReceivedLotteryInfo() const { return m_lastReceivedLotteryInfo; }
  int PrevDrawGachaId() const { return m_prevDrawGachaId; }
  int PrevDrawGachaCount() const { return m_prevDrawGachaCount; }

  void RequestGachaList(ApiSuccess<GachaList> onSuccess = {});
  void RequestDrawGacha(int gachaId, int count, ApiSuccess<GachaModelLotteryInfo> onSuccess = {},
                        ApiError onError = {});
  void UpdateGachaListInfos(const ResponseGachaListData& reply);

 private:
  GachaList m_lastReceivedGachaList;
  std::optional<GachaModelLotteryInfo> m_lastReceivedLotteryInfo;
  int m_prevDrawGachaId = 0;
  int m_prevDrawGachaCount = 0;
};

}  // namespace fk
