#pragma once

#include "engine/core/callback.h"
#include "net/client/api_define.h"
#include "net/records/account/envelopes.h"

namespace fk {

// Takes the result of a request that succeeded. It never runs inside the call that made the request.
template <class Result>
using ApiSuccess = Callback<void(const Result&)>;

// Takes a reply whose status is not 0, or null when no reply came. It returns true when it has dealt with the failure;
// otherwise the shared retry or back-to-title dialog opens.
using ApiError = Callback<bool(const ResponseDataBase*)>;

}  // namespace fk
