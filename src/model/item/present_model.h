#pragma once

#include "model/master/item_master_model.h"
#include "model/master/monster_master_model.h"
#include "model/record_text.h"
#include "net/records/feature/present.h"

namespace fk {

// One present, waiting or received. `PresentId` is the master id of the item or monster in it.
struct PresentModelInfo {
  int Id = 0;
  ApiDefine::PresentType Type{};
  ApiDefine::PresentKind Kind{};
  int PresentId = 0;
  std::string Title;
  std::string Message;
  std::string AcquisitionAddress;
  std::optional<DateTime> AcquisitionDate;
  std::optional<DateTime> ReceiptLimitDate;
  std::optional<DateTime> ReceiptDate;
  bool IsRecieved = false;

  void UpdateInfo(const ResponseUnreceivedPresentData& record);
  void UpdateInfo(const ResponseReceivedPresentData& record);
};

// The outcome of receiving one present, with the master row of what it held, if there is one.
struct ReceivePresentInfo {
  int Id = 0;
  ApiDefine::PresentType Type{};
  ApiDefine::PresentKind Kind{};
  int PresentId = 0;
  int Num = 0;
  ApiDefine::PresentReceiveState State{};
  std::string Name;
  std::shared_ptr<fk::ItemData> ItemData;
  std::shared_ptr<fk::MonsterData> MonsterData;

  void UpdateInfo(const ResponsePresentReceivedItemData& record);
};

// The present box as last listed, the outcome of the last receipt, and the number on the badge.
class PresentModel : public ObservableModel<PresentModel> {
 public:
  Event<> OnChangeUnreceivedPresentNum;

  const RowTable<PresentModelInfo>& AllPresents() const { return m_presentDic; }
  const std::vector<ReceivePresentInfo>& LastReceivedPresents() const { return m_lastReceivedPresents; }
  int UnreceivedPresentNum() const { return m_unreceivedPresentNum; }
  void SetUnreceivedPresentNum(int num);

  void RequestPresentList(ApiSuccess<ResponsePresentListData> onSuccess = {});
  // The box and the badge stay as they are until the next listing.
  void RequestPresentReceive(const std::vector<int>& presentIds, ApiSuccess<ResponsePresentReceiveData> onSuccess = {});

 private:
  RowTable<PresentModelInfo> m_presentDic;
  std::vector<ReceivePresentInfo> m_lastReceivedPresents;
  int m_unreceivedPresentNum = 0;
};

}  // namespace fk
