/*
 * Answers an HTTPS request in three steps: it asks the faults whether something is to go wrong,
 * makes the reply, and holds the finished reply back if a delay applies. A codec test path is
 * dealt with first; otherwise a POST goes to the web API, and a GET is tried as a bundle, a map
 * tile and a page in that order. The constructor readies all that a request touches before it
 * starts the server.
 */
#include "server/web/site.h"

#include <fmt/format.h>

#include <regex>

#include "net/records/feature/codec_samples.h"
#include "server/api/codec_test.h"
#include "server/map/street_map.h"

namespace fk::server {
namespace {

constexpr int kOk = 200, kBadRequest = 400, kNotFound = 404, kUnavailable = 503;

HttpReply Envelope(const Bytes& bytes) { return {kOk, "application/x-msgpack", {bytes.begin(), bytes.end()}}; }

}  // namespace

Site::Site(World& world, const std::filesystem::path& contentDir, Delays& delays)
    : api(world, contentDir),
      m_world(world),
      m_delays(delays),
      m_bundleDir(contentDir / "bundles"),
      m_pages(world, contentDir / "server" / "pages"),
      m_https(world.certificates, [this](const HttpRequest& request) { return Serve(request); }) {
  // The tiles are prepared, the port bound and the host given to the API before Start, so that the
  // first request finds them in place. The host can only be known once a port is bound.
  world.Transact([&] { PrepareTiles(world.db); });
  const int port = world.ListenOnKeptPort("https", [this](int wanted) { return m_https.Bind(wanted); });
  m_host = fmt::format("{}:{}", kLoopback, port);
  api.SetHost(m_host);
  m_https.Start();
}

// Runs before a member is destroyed, so the faults close while the server still exists.
Site::~Site() { faults.Close(); }

HttpReply Site::Serve(const HttpRequest& request) {
  HttpReply reply =
      faults.Meet(request, [&](const std::optional<Faults::Fault>& fault) { return Answer(request, fault); });
  // Only requests that come from this process are delayed; another client gets its reply at once.
  const bool isLate =
      m_delays.Covers(request.path) && Delays::IsFromThisProcess(request.clientPort, request.serverPort);
  // Drawn after the answer was made, so what the request changed is already in place while its
  // reply waits.
  if (const auto late = isLate ? m_delays.Draw(request.path, request.path) : std::nullopt)
    m_delays.AwaitAsOwed(*late, {.clientPort = request.clientPort, .serverPort = request.serverPort});
  return reply;
}

HttpReply Site::Answer(const HttpRequest& request, const std::optional<Faults::Fault>& fault) {
  const auto befalls = [&](Faults::Kind kind) { return fault && fault->kind == kind; };
  if (befalls(Faults::Kind::Closed)) return {kUnavailable};
  // Comes before the general refusal below, because a refused codec test gets a bare status even
  // for a POST.
  if (const std::string_view prefix = codec_samples::kTestServerPath; request.path.starts_with(prefix)) {
    if (befalls(Faults::Kind::Refuse)) return {fault->status};  // NOLINT(bugprone-unchecked-optional-access): befalls
    const std::optional<Bytes> record = AnswerCodecTest(request.path.substr(prefix.size()), request.body);
    return record ? Envelope(*record) : HttpReply{kBadRequest};
  }
  if (befalls(Faults::Kind::Refuse)) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a fault befalls
    return request.isPost ? Envelope(api.Failure(Status(fault->status), "Refused")) : HttpReply{fault->status};
  }
  HttpReply reply = request.isPost ? Envelope(api.Handle(request.path, Bytes(request.body.begin(), request.body.end())))
                                   : Get(request);
  // The request has been carried out in full by now, so a dropped reply does not undo its effects.
  reply.breakOff = befalls(Faults::Kind::DropReply);
  return reply;
}

HttpReply Site::Get(const HttpRequest& request) {
  // A name starts with a word character and holds no slash, so neither ".." nor a subfolder
  // matches.
  static const std::regex kBundlePath(R"(/release/1\.0\.1/Android/(\w[\w.-]*))");
  // At most nine digits, so std::stoi stays within an int.
  static const std::regex kTilePath(R"(/(\d{1,2})/(\d{1,9})/(\d{1,9})\.png)");

  std::smatch match;
  // A well-formed path without its bundle or tile goes on to the 404 and is not tried as a page.
  if (std::regex_match(request.path, match, kBundlePath)) {
    if (auto bundle = ReadFile(m_bundleDir / match.str(1))) return {kOk, "application/zip", std::move(*bundle)};
  } else if (std::regex_match(request.path, match, kTilePath)) {
    const Tile tile{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
    if (m_world.Transact([&] { return TileExists(m_world.db, tile); })) return {kOk, "image/png", DrawTile(tile)};
  } else if (auto page = m_pages.Render(request)) {
    return {kOk, "text/html; charset=utf-8", std::move(*page)};
  }
  return {kNotFound, "text/plain", "Not found"};
}

}  // namespace fk::server
