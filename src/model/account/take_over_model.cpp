/*
 * Sends the two takeover requests and saves the login code on the device. Each success callback is
 * wrapped so that a log line comes before the caller's own code, while the error handler is handed
 * on as it is. No part of a reply is kept here, so the caller has to pass the new code to
 * SetUserCode itself.
 */
#include "model/account/take_over_model.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "model/storage/local_data_model.h"
#include "net/client/api_caller.h"

namespace fk {
namespace {

template <class Reply>
ApiSuccess<Reply> Logged(const char* line, ApiSuccess<Reply> onSuccess) {
  // Only the pointer to the text is kept until the reply comes, so pass a string literal.
  return Unowned([line, onSuccess](const Reply& reply) {
    Log::Info(line);
    onSuccess(reply);
  });
}

}  // namespace

void TakeOverModel::RequestTakeover(const std::string& userCode, const std::string& password,
                                    ApiSuccess<ResponseUserTakeoverData> onSuccess, ApiError onError) {
  ApiCaller::UserTakeover(userCode, password, Platform::DeviceModel(),
                          Logged("ApiCaller.UserTakeover() >> onSuccess\n", onSuccess), onError);
}

void TakeOverModel::RequestSetTakeoverPassword(const std::string& password,
                                               ApiSuccess<ResponseUserSetTakeoverPasswordData> onSuccess,
                                               ApiError onError) {
  ApiCaller::UserSetTakeoverPassword(password, Logged("ApiCaller.UserSetTakeoverPassword() >> onSuccess\n", onSuccess),
                                     onError);
}

bool TakeOverModel::SetUserCode(const std::string& userCode) {
  return LocalDataModel::GetModel()->SetValue(LocalDataModel::kLoginCode, userCode);
}

}  // namespace fk
