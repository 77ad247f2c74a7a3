#pragma once

#include "model/model_base.h"
#include "net/records/account/account_settings.h"

namespace fk {

// Moves an account between devices. The screens store what the replies bring.
class TakeOverModel : public ObservableModel<TakeOverModel> {
 public:
  // The reply always has its `UserCode`.
  void RequestTakeover(const std::string& userCode, const std::string& password,
                       ApiSuccess<ResponseUserTakeoverData> onSuccess = {}, ApiError onError = {});
  void RequestSetTakeoverPassword(const std::string& password,
                                  ApiSuccess<ResponseUserSetTakeoverPasswordData> onSuccess = {},
                                  ApiError onError = {});
  // False when the code could not be saved, so that the next login would not use it.
  [[nodiscard]] bool SetUserCode(const std::string& userCode);
};

}  // namespace fk
