#pragma once

#include "model/model_base.h"
#include "net/records/account/session.h"

namespace fk {

// Asks the built-in host where the API and the web pages are.
class ApiConnectionModel : public Model<ApiConnectionModel> {
 public:
  void RequestApiConnection(ApiSuccess<ResponseApiServerConnectinoData> onSuccess = {}, ApiError onError = {});
};

// Asks for the current resource version, and takes it from a refusal too.
class VersionModel : public Model<VersionModel> {
 public:
  void RequestVersionCheck(ApiSuccess<ResponseVersionCheckData> onSuccess = {}, ApiError onError = {});
};

}  // namespace fk
