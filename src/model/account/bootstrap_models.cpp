/*
 * Makes the two start-up requests and keeps what they bring in ConnectionInfo: the hosts from one,
 * the resource version from the other. Both store their values before passing the reply on, so the
 * caller's callback can already use them.
 */
#include "model/account/bootstrap_models.h"

#include "net/client/api_caller.h"
#include "net/client/connection_info.h"

namespace fk {
namespace {

// A failure may come without a reply, and a reply without a version; in both cases the stored
// version stays as it was.
void TakeResourceVersion(const ResponseDataBase* reply) {
  if (reply && reply->ResourceVersion) ConnectionInfo::SetResourceVersion(*reply->ResourceVersion);
}

}  // namespace

void ApiConnectionModel::RequestApiConnection(ApiSuccess<ResponseApiServerConnectinoData> onSuccess, ApiError onError) {
  ApiCaller::ApiServerConnectionAsync(Unowned([onSuccess](const ResponseApiServerConnectinoData& reply) {
                                        ConnectionInfo::SetConnectionInfo(*reply.ApiHost, *reply.WebviewHost);
                                        onSuccess(reply);
                                      }),
                                      onError);
}

void VersionModel::RequestVersionCheck(ApiSuccess<ResponseVersionCheckData> onSuccess, ApiError onError) {
  const auto succeeded = [onSuccess](const ResponseVersionCheckData& reply) {
    TakeResourceVersion(&reply);
    onSuccess(reply);
  };
  // A failed check can carry a resource version too, so it is taken here as well before the
  // caller's handler decides the result.
  const auto failed = [onError](const ResponseDataBase* reply) {
    TakeResourceVersion(reply);
    return onError(reply);
  };
  ApiCaller::VersionCheckAsync(Unowned(succeeded), Unowned(failed));
}

}  // namespace fk
