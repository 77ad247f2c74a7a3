/*
 * Turns the server's present records into the rows of the present box and the outcome of a
 * receipt. Both requests pass their update step, together with the caller's callback, to
 * UpdateThenRefresh. A listing rebuilds the box and the badge number, while a receipt replaces the
 * last outcome and may update the user.
 */
#include "model/item/present_model.h"

#include "model/account/user_model.h"
#include "net/client/api_caller.h"

namespace fk {
namespace {

// Fills what both kinds of record share. The dates and IsRecieved keep their defaults, for the
// caller to set.
PresentModelInfo Undated(const ResponsePresentData& record) {
  return {record.Id,
          ApiDefine::PresentType{record.Type},
          ApiDefine::PresentKind{record.Kind},
          record.PresentId,
          record.Title.value_or(""),
          record.Message.value_or(""),
          record.Address.value_or("")};
}

}  // namespace

// The whole row is replaced first, so the dates must be set after it; a ReceiptDate or IsRecieved
// from earlier is reset.
void PresentModelInfo::UpdateInfo(const ResponseUnreceivedPresentData& record) {
  *this = Undated(record);
  AcquisitionDate = DateOf(record.AcquisitionDate);
  ReceiptLimitDate = DateOf(record.ReceiptLimit);
}

void PresentModelInfo::UpdateInfo(const ResponseReceivedPresentData& record) {
  *this = Undated(record);
  ReceiptDate = DateOf(record.ReceiptDate);
  IsRecieved = true;
}

// The assignment also clears Name and both master rows, so a present that is neither a monster nor
// an item ends with an empty name.
void ReceivePresentInfo::UpdateInfo(const ResponsePresentReceivedItemData& record) {
  *this = {
      record.Id,  ApiDefine::PresentType{record.Type},         ApiDefine::PresentKind{record.Kind}, record.PresentId,
      record.Num, ApiDefine::PresentReceiveState{record.State}};
  if (Type == ApiDefine::PresentType::Monster) {
    // The master table must be filled by now, because the row and the name are looked up once,
    // here.
    MonsterData = MonsterMasterModel::GetModel()->GetData(PresentId);
    Name = MonsterData ? MonsterData->Name : "Not Exist Monster";
  } else if (Type == ApiDefine::PresentType::Item) {
    ItemData = ItemMasterModel::GetModel()->GetItemData(PresentId);
    Name = ItemData ? ItemData->Name : "Not Exist Item";
  }
}

void PresentModel::SetUnreceivedPresentNum(int num) {
  // Stored before the event fires, so that handlers read the new number.
  m_unreceivedPresentNum = num;
  OnChangeUnreceivedPresentNum();
}

void PresentModel::RequestPresentList(ApiSuccess<ResponsePresentListData> onSuccess) {
  const auto update = [this](const ResponsePresentListData& reply) {
    // Rows of presents that the new reply no longer lists would otherwise stay in the box.
    m_presentDic.Clear();
    for (const auto& record : reply.ReceivedPresents) m_presentDic.Obtain(record.Id)->UpdateInfo(record);
    for (const auto& record : reply.UnreceivedPresents) m_presentDic.Obtain(record.Id)->UpdateInfo(record);
    SetUnreceivedPresentNum(static_cast<int>(reply.UnreceivedPresents.size()));
  };
  ApiCaller::PresentListAsync(UpdateThenRefresh(onSuccess, update));
}

void PresentModel::RequestPresentReceive(const std::vector<int>& presentIds,
                                         ApiSuccess<ResponsePresentReceiveData> onSuccess) {
  const auto update = [this](const ResponsePresentReceiveData& reply) {
    m_lastReceivedPresents.clear();
    for (const auto& record : reply.ReceivedPresents) m_lastReceivedPresents.emplace_back().UpdateInfo(record);
    // The reply may come without a user, and the player's data then stays as it is.
    if (reply.User) UserModel::GetModel()->UpdateSelfInfo(*reply.User);
  };
  ApiCaller::PresentReceiveAsync(presentIds, UpdateThenRefresh(onSuccess, update));
}

}  // namespace fk
