/*
 * Ends with a bundle or without one, either inside the constructor, from the cache, or later in
 * Receive. IsDone says only that it has ended, so callers must still check Bundle.
 */
#include "engine/assets/bundle_request.h"

#include "engine/assets/bundle_cache.h"
#include "engine/core/log.h"

namespace fk {

BundleRequest::BundleRequest(std::string url, std::string name, std::optional<std::string> hash)
    : m_name(std::move(name)), m_hash(std::move(hash)) {
  if (std::optional<std::string> cached = m_hash ? BundleCache::Read(m_name, *m_hash) : std::nullopt) {
    Open(std::move(*cached));
    m_isDone = true;
  } else {
    m_download =
        WebRequest::Get(std::move(url), Bind(Token(), [this](const WebResponse& response) { Receive(response); }));
  }
}

float BundleRequest::Progress() const {
  const std::shared_ptr<WebRequest> download = m_download.lock();
  // With no download to ask, as after a cache hit, the progress is 1.
  return download ? download->Progress() : 1;
}

void BundleRequest::Open(std::string bytes) {
  try {
    m_bundle = Archive::Open(m_name, std::move(bytes));
  } catch (const ContentError& error) {
    Log::Warning(error.what());
  }
}

void BundleRequest::Receive(const WebResponse& response) {
  m_isDone = true;
  m_error = response.error;
  if (!response.IsOk() || (m_hash && BundleCache::HashOf(response.body) != *m_hash)) return;
  Open(response.body);
  // Stored only once it matches its hash and opens as an archive.
  if (m_bundle && m_hash) BundleCache::Store(m_name, response.body);
}

}  // namespace fk
