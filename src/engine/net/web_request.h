#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace fk {

// How a request ended.
struct WebResponse {
  bool IsOk() const { return error.empty(); }

  // Empty only when the whole reply arrived with a status from 200 to 299.
  std::string error;
  // 0 when no whole reply arrived.
  int status = 0;
  bool isTimedOut = false;
  // After any redirect.
  std::string url;
  std::string contentType;
  std::string body;
};

// One HTTPS exchange. The server's certificate and name are always verified, and plain HTTP is never spoken. It ends
// at the start of a later frame, never inside Send, and is dropped once neither a handle nor its callback's owner
// lives. Each lane has at most six connections in use to a host at once; a request beyond those waits in the client
// until one of its lane is free, and is posted then, at most one request a frame.
class WebRequest {
 public:
  // Which connections a request goes on. What a player waits for has connections of its own to every host, so that it
  // never waits for a picture or a bundle to finish, nor for their connections to be made.
  enum class Lane {
    // Pictures, bundles, and the calls that serve only them.
    Downloads,
    // The web API's calls and the web view's pages.
    Player,
  };

  struct Options {
    std::string url;
    // With a body the request is a POST, which follows no redirect.
    std::optional<std::string> body;
    // Each is "Name: value".
    std::vector<std::string> headers;
    // For the whole exchange, from the moment it is posted, on the engine's unscaled clock: a request that waits for a
    // free connection has not been posted yet. Without one, only a long silence ends it.
    std::optional<double> timeoutSeconds;
    // Requests of a lane to one host are posted in the order in which they were sent, the player's lane first.
    Lane lane = Lane::Downloads;
  };
  using OnDone = Callback<void(const WebResponse&)>;

  static std::shared_ptr<WebRequest> Send(Options options, OnDone onDone = nullptr);
  static std::shared_ptr<WebRequest> Get(std::string url, OnDone onDone = nullptr) {
    return Send({std::move(url)}, std::move(onDone));
  }
  // Trusts the authorities of this file in place of the system's; an empty path goes back to those.
  static void TrustOnly(std::filesystem::path caFile);
  // Percent-encodes a value for an address.
  static std::string Escape(std::string_view text);
  // The connections of all requests that are open, in use or kept for the next request to the same host.
  static int OpenSockets();
  // For a test whose server withholds some answers on purpose, known by the port of this end of the connection: the
  // virtual clock waits for every other answer, but runs on past those, so that their time-outs come.
  static void SetWithheld(Callback<bool(int localPort)> isWithheld);

  ~WebRequest();

  const std::string& Url() const { return m_options.url; }
  bool IsDone() const { return !m_transfer; }
  // Of the download, from 0 to 1.
  float Progress() const;
  const WebResponse& Response() const { return m_response; }
  // Ends it with an error, and without the callback.
  void Abort();

 private:
  class Pump;
  struct Transfer;

  WebRequest(Options options, OnDone onDone);
  bool HasRunOutOfTime();
  void Finish(int curlCode);
  void Fail(std::string error);

  Options m_options;
  OnDone m_onDone;
  WebResponse m_response;
  std::unique_ptr<Transfer> m_transfer;
};

}  // namespace fk
