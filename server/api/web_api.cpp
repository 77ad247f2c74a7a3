/*
 * Answers web requests, each dispatched inside one transaction on the world. Handle decodes the
 * envelope, and Dispatch checks maintenance, application version and login as far as the
 * endpoint's access asks, decrypts the data, runs the endpoint and encrypts the reply. Endpoints
 * marked Once pass through ReplyOnce, which stores replies and replays them. Refusals travel as
 * exceptions out of the transaction and become status records in Handle. The constructor registers
 * the routes and derives the resource version that Stamp puts on responses.
 */
#include "server/api/web_api.h"

#include <fmt/format.h>

#include <cstring>

#include "net/cipher/aes.h"
#include "net/records/account/session.h"
#include "server/api/master_list.h"
#include "server/state/secrets.h"

namespace fk::server {
namespace {

// Serves both as the first required version and as the version that Stamp reports.
// RequireAppVersion changes only the former.
constexpr char kAppVersion[] = "1.0.1";
constexpr size_t kRetryKeyLength = 8;
constexpr size_t kVersionDigits = 12;
constexpr int64_t kDaysToKeepReplies = 30;

std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

WebApi::WebApi(World& world, const std::filesystem::path& contentDir)
    : m_world(world), m_requiredAppVersion(kAppVersion) {
  world.Transact([&] {
    world.db.Script(R"(
      CREATE TABLE IF NOT EXISTS replies (player INT, request TEXT, reply TEXT, time INT, PRIMARY KEY (player, request)))");
    // Replies are cleared out only here, at construction. Once a row is gone, a repetition of its
    // request runs the handler anew.
    world.db.Execute("DELETE FROM replies WHERE time < ?", world.clock.Now() - kDaysToKeepReplies * kSecondsPerDay);
    AddBootstrapEndpoints(contentDir);
    AddAccountEndpoints(*this);
    AddMonsterEndpoints(*this);
    AddItemEndpoints(*this);
    AddPresentEndpoints(*this);
    AddGachaEndpoints(*this, world);
    AddPlaceEndpoints(*this);
  });
}

void WebApi::AddBootstrapEndpoints(const std::filesystem::path& contentDir) {
  const ResponseMasterListData masters = MakeMasterList(m_world.masters, contentDir / "server");
  // A missing manifest counts as an empty one, so the server still starts without bundles.
  const std::string bundleManifest = ReadFile(contentDir / "bundles" / "Android").value_or("");
  // Derived from the content itself: a change in the master list or the manifest gives another
  // version, and clients with the old one are then turned away by the version check.
  m_resourceVersion = Digest(AsText(Encode(masters)) + bundleManifest).substr(0, kVersionDigits);

  // The host is read when the request arrives, so a later SetHost takes effect without registering
  // the route again.
  Route<ResponseApiServerConnectinoData>("/apiserver/connection", Access::Bootstrap, [this](auto&, auto&) {
    return ResponseApiServerConnectinoData{.ApiHost = m_host, .WebviewHost = m_host, .ReleaseFlag = true};
  });
  Route<ResponseVersionCheckData>("/version/check", Access::Public, [this](auto&, const RequestParam& envelope) {
    // Tests for equality, because pieces of a digest have no order that could tell older from
    // newer.
    Require(envelope.ResourceVersion == m_resourceVersion, Status::OldResourceVersion, "There is newer game data");
    return ResponseVersionCheckData{.Result = true};
  });
  // The lambda keeps its own copy, so the list served stays the one that the resource version was
  // computed from.
  Route<ResponseMasterListData>("/master/list", Access::Public, [masters](auto&, auto&) { return masters; });
}

void WebApi::SetHost(std::string host) {
  // Requests read the host inside their own transactions, so the change goes through one as well
  // to hold the same lock.
  m_world.Transact([&] { m_host = std::move(host); });
}

void WebApi::RequireAppVersion(std::string version) {
  m_world.Transact([&] { m_requiredAppVersion = std::move(version); });
}

Bytes WebApi::Handle(const std::string& path, ByteView body) {
  try {
    auto envelope = Decode<RequestParam>(body);
    Require(envelope.has_value(), Status::BadRequest, "The envelope is missing");
    return Encode(m_world.Transact([&] { return Dispatch(path, std::move(*envelope)); }));
  } catch (const Refusal& refusal) {
    return Failure(refusal.status, refusal.what());
  } catch (const DecodeError& error) {
    return Failure(Status::BadRequest, error.what());
  } catch (const CipherError&) {
    return Failure(Status::BadRequest, "The data does not decrypt");
  } catch (const std::exception& error) {
    // The cause goes to the log only; the client gets a general text.
    fmt::print(stderr, "fieldkin-server: {} failed: {}\n", path, error.what());
    return Failure(Status::InternalError, "Internal error");
  }
}

// The base record alone reads as any response record. It holds nothing private, so it travels plain.
Bytes WebApi::Failure(Status status, const std::string& reason) const {
  ResponseDataBase response{.StatusCode = static_cast<int>(status), .Messages = {reason}};
  Stamp(response);
  return Encode(ResponseParam{false, Encode(response)});
}

ResponseParam WebApi::Dispatch(const std::string& path, RequestParam envelope) {
  Require(m_endpoints.contains(path), Status::BadRequest, "No such path");
  const Endpoint& endpoint = m_endpoints.at(path);
  if (endpoint.access != Access::Bootstrap) {
    Require(!m_world.maintenance, Status::Maintenance, "Under maintenance");
    // strverscmp compares runs of digits as numbers, so 1.0.10 counts as newer than 1.0.9, which a
    // plain text comparison would reverse.
    Require(strverscmp(envelope.AppVersion.value_or("").c_str(), m_requiredAppVersion.c_str()) >= 0,
            Status::OldAppVersion, "The application is too old");
  }
  if (endpoint.access == Access::Bootstrap || endpoint.access == Access::Public) {
    // No session has been looked up, so this Call names no player, and handlers of these two kinds
    // must not rely on one.
    return {false, endpoint.reply({m_world}, envelope, std::nullopt)};
  }

  const auto session = m_world.players.FindSession(envelope.SessionId.value_or(""));
  Require(session.has_value(), Status::SessionTimeout, "Not logged in");
  const CipherKey key{session->key, session->iv};
  // Decrypted in place, so that both the handler and the digest in ReplyOnce see plain data.
  // Requests without data pass through for handlers that take none.
  if (envelope.Data) envelope.Data = AES::Decrypt(*envelope.Data, key);
  const Call call{m_world, session->playerId};
  const Bytes reply =
      endpoint.access == Access::Once ? ReplyOnce(path, call, envelope) : endpoint.reply(call, envelope, std::nullopt);
  // Encryption comes last, after ReplyOnce has stored the plain reply. A replay can therefore be
  // encrypted with the key of whichever session asks for it.
  return {true, AES::Encrypt(reply, key)};
}

Bytes WebApi::ReplyOnce(const std::string& path, const Call& call, const RequestParam& envelope) {
  const std::string retryKey = envelope.RetryKey.value_or("");
  Require(retryKey.size() == kRetryKeyLength, Status::BadRequest, "The retry key is missing");
  // Keys are short, so a repetition must also match in what it asks for.
  const std::string request = Digest(retryKey + path + AsText(envelope.Data.value_or(Bytes())));
  const Endpoint& endpoint = m_endpoints.at(path);
  Database& db = m_world.db;

  if (const auto row = db.First("SELECT reply FROM replies WHERE player = ? AND request = ?", call.playerId, request)) {
    const std::string earlier = row->Text(0);
    // The handler does not run again; the endpoint decodes the stored reply and only stamps it
    // anew.
    return endpoint.reply(call, envelope, Bytes(earlier.begin(), earlier.end()));
  }
  Bytes reply = endpoint.reply(call, envelope, std::nullopt);
  // Stored in the same transaction as the handler's own changes. If the handler throws, no row is
  // written, and the same retry key runs it again.
  db.Execute("INSERT INTO replies VALUES (?, ?, ?, ?)", call.playerId, request, AsText(reply), m_world.clock.Now());
  return reply;
}

void WebApi::Stamp(ResponseDataBase& response) const {
  response.ServerTime = static_cast<int>(m_world.clock.Now());
  response.AppVersion = kAppVersion;
  response.ResourceVersion = m_resourceVersion;
}

}  // namespace fk::server
