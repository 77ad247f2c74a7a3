#pragma once

#include "net/records/wire_types.h"

namespace fk {

// The body of every request: who is asking, and the endpoint's own record as bytes.
struct RequestParam {
  WireText SessionId;
  int OS = 0;
  WireText AppVersion;
  WireText ResourceVersion;
  WireText RetryKey;
  std::optional<Bytes> Data;

  static void Keys(auto& self, auto&& key) {
    key("session", self.SessionId);
    key("os", self.OS);
    key("app_version", self.AppVersion);
    key("resource_version", self.ResourceVersion);
    key("retry_key", self.RetryKey);
    key("data", self.Data);
  }
};

// The body of every reply: the endpoint's own record as bytes, encrypted or not.
struct ResponseParam {
  bool isEncryption = false;
  std::optional<Bytes> Data;

  static void Keys(auto& self, auto&& key) {
    key("is_encryption", self.isEncryption);
    key("data", self.Data);
  }
};

// What every reply carries after its own keys. A status of 0, or none at all, is success.
struct ResponseDataBase {
  int ServerTime = 0;
  WireText AppVersion;
  WireText ResourceVersion;
  int StatusCode = 0;
  WireList<std::string> Messages;

  static void Keys(auto& self, auto&& key) {
    key("server_time", self.ServerTime);
    key("app_version", self.AppVersion);
    key("resource_version", self.ResourceVersion);
    key("status_code", self.StatusCode);
    key("error_messages", self.Messages);
  }
};

}  // namespace fk
