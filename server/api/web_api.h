#pragma once

#include <functional>
#include <map>
#include <string>

#include "net/records/account/envelopes.h"
#include "net/records/formatter.h"
#include "server/api/call.h"

namespace fk::server {

// What a path asks of a request before its handler runs.
enum class Access {
  Bootstrap,  // nothing: it is answered even during maintenance
  Public,     // plain, without a login
  Player,     // encrypted, with a login
  Once,       // as Player, with a retry key whose repetition replays the first reply
};

// Turns request envelopes into response envelopes: login, cipher, retry keys, and one transaction for each request.
class WebApi {
 public:
  WebApi(World& world, const std::filesystem::path& contentDir);

  // Any thread may call these. They never throw: a failure is a status code.
  Bytes Handle(const std::string& path, ByteView body);
  Bytes Failure(Status status, const std::string& reason) const;

  // Where clients are sent for later requests and for pages.
  void SetHost(std::string host);
  void RequireAppVersion(std::string version);

  template <class Response, class Request>
  void Add(const std::string& path, Access access, Response (*handler)(const Call&, const Request&)) {
    Route<Response>(path, access, [handler](const Call& call, const RequestParam& envelope) {
      const auto request = envelope.Data ? Decode<Request>(*envelope.Data) : std::nullopt;
      Require(request.has_value(), Status::BadRequest, "The request record is missing");
      return handler(call, *request);
    });
  }

  template <class Response>
  void Add(const std::string& path, Access access, Response (*handler)(const Call&)) {
    Route<Response>(path, access, [handler](const Call& call, const RequestParam&) { return handler(call); });
  }

 private:
  struct Endpoint {
    Access access;
    // Encodes the reply: the earlier one with the time brought up to date if there is one, or else the handler's.
    std::function<Bytes(const Call&, const RequestParam&, const std::optional<Bytes>& earlier)> reply;
  };

  template <class Response>
  void Route(const std::string& path, Access access,
             std::function<Response(const Call&, const RequestParam&)> handler) {
    m_endpoints[path] = {access, [this, handler](const Call& call, const RequestParam& envelope, const auto& earlier) {
                           Response response = earlier ? Decode<Response>(*earlier).value() : handler(call, envelope);
                           Stamp(response);
                           return Encode(response);
                         }};
  }

  void AddBootstrapEndpoints(const std::filesystem::path& contentDir);
  ResponseParam Dispatch(const std::string& path, RequestParam envelope);
  Bytes ReplyOnce(const std::string& path, const Call& call, const RequestParam& envelope);
  void Stamp(ResponseDataBase& response) const;

  World& m_world;
  std::map<std::string, Endpoint> m_endpoints;
  std::string m_resourceVersion;
  // Under the world's lock.
  std::string m_host;
  std::string m_requiredAppVersion;
};

// Each is defined in the file of its feature.
void AddAccountEndpoints(WebApi& api);
void AddMonsterEndpoints(WebApi& api);
void AddItemEndpoints(WebApi& api);
void AddPresentEndpoints(WebApi& api);
void AddGachaEndpoints(WebApi& api, World& world);
void AddPlaceEndpoints(WebApi& api);

}  // namespace fk::server
