#pragma once

#include "model/model_base.h"
#include "net/records/account/master_list.h"

namespace fk {

// Fills the master tables, from the server or from the copy of its last reply on the device.
class MasterListModel : public ObservableModel<MasterListModel> {
 public:
  void RequestMasterList(ApiSuccess<ResponseMasterListData> onSuccess = {});
  // False, and no table changes, when there is no copy or it cannot be used.
  bool LoadMasterFromLocal();
  bool SaveMasterToLocal(const ResponseMasterListData& data);
  void SetMasterData(const ResponseMasterListData& data);
};

}  // namespace fk
