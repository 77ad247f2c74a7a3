#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/archive.h"
#include "engine/net/web_request.h"

namespace fk {

// Fetches one bundle. With a hash it comes from the cache where it can, and a download is verified and then cached;
// without one it is always downloaded.
class BundleRequest : private Lifetime {
 public:
  BundleRequest(std::string url, std::string name, std::optional<std::string> hash);

  bool IsDone() const { return m_isDone; }
  float Progress() const;
  // Why the transfer failed, if it did.
  const std::string& Error() const { return m_error; }
  // Nothing, too, when what arrived is not that bundle.
  const std::shared_ptr<Archive>& Bundle() const { return m_bundle; }

 private:
  void Open(std::string bytes);
  void Receive(const WebResponse& response);

  std::string m_name;
  std::optional<std::string> m_hash;
  std::weak_ptr<WebRequest> m_download;
  std::shared_ptr<Archive> m_bundle;
  std::string m_error;
  bool m_isDone = false;
};

}  // namespace fk
