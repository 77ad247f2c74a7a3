#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <set>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace fk {
namespace {

constexpr size_t kLargestBody = 128 << 20;
constexpr double kLongestSilenceSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr long kConnectionsPerHost = 6;
constexpr long kLanes = 2;

int openSockets = 0;

curl_socket_t OpenSocket(void* /*unused*/, curlsocktype /*purpose*/, curl_sockaddr* address) {
  const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
  if (socket != CURL_SOCKET_BAD) ++openSockets;
  return socket;
}

int CloseSocket(void* /*unused*/, curl_socket_t socket) {
  --openSockets;
  return ::close(socket);
}

size_t AppendToBody(char* bytes, size_t /*one*/, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

// Loopback, besides whatever the environment exempts.
std::string HostsWithoutProxy() {
  const char* exempt = std::getenv("no_proxy");
  if (!exempt) exempt = std::getenv("NO_PROXY");
  if (exempt && std::string_view(exempt) == "*") return exempt;
  return fmt::format("localhost,127.0.0.0/8,::1,{}", exempt ? exempt : "");
}

template <class T>
T Info(CURL* easy, CURLINFO what) {
  T value{};
  curl_easy_getinfo(easy, what, &value);
  return value;
}

}  // namespace

// libcurl's side of an open request.
struct WebRequest::Transfer {
  ~Transfer() {
    if (multi) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = nullptr;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  std::optional<CURLcode> result;
  // From the moment it is posted.
  double startTime = 0;
  double lastHeardTime = 0;
  size_t bytesHeard = 0;
  // The scheme, name and port that its connection goes to.
  std::string host;
};

// Advances the open requests at the start of each frame.
class WebRequest::Pump : Lifetime {
 public:
  Pump() {
    // The lanes share the library's cache of idle connections, and each keeps to its own limit per host: the
    // library's only backs those up.
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kLanes * kConnectionsPerHost);
    Global<World>().onPoll += Bind(Token(), [this] { Poll(); });
    Global<Clock>().AddHold(Bind(Token(), [this] { return AnswersOwed(); }),
                            Bind(Token(), [this](std::chrono::microseconds longest) { AwaitAnswer(longest); }));
  }
  ~Pump() {
    for (const auto& request : m_open) request->Abort();
    curl_multi_cleanup(m_multi);
  }

  // It starts with the next frame's exchange.
  void Add(std::shared_ptr<WebRequest> request) {
    Transfer& transfer = *request->m_transfer;
    if (!caFile.empty()) {
      curl_easy_setopt(transfer.easy, CURLOPT_CAINFO, caFile.c_str());
      curl_easy_setopt(transfer.easy, CURLOPT_CAPATH, nullptr);
    }
    m_open.push_back(std::move(request));
  }

  std::filesystem::path caFile;
  Callback<bool(int localPort)> isWithheld;

 private:
  void Poll() {
    for (const auto& request : m_open) {
      if (IsAbandoned(request)) request->Abort();
    }
    std::erase_if(m_open, [](const auto& request) { return request->IsDone(); });
    if (m_open.empty()) return;

    // On a virtual clock a frame hands on only the answers that had come in before it began, while it waited for
    // them: one that comes as this frame's exchange runs belongs to the next, however fast the server was.
    std::vector<const WebRequest*> answered;
    if (Global<Clock>().IsVirtual()) {
      for (const auto& request : m_open) {
        if (!request->IsDone() && request->m_transfer->result) answered.push_back(request.get());
      }
    }
    const bool isOffline = Global<Platform>().Reachability() == NetworkReachability::NotReachable;
    if (!isOffline) {
      StartSome();
      Exchange();
    }
    const auto hasCome = [&](const WebRequest& request) {
      return request.m_transfer->result &&
             (!Global<Clock>().IsVirtual() || std::ranges::find(answered, &request) != answered.end());
    };
    // Over a copy, since callbacks send and abort requests.
    for (const auto& request : std::vector(m_open)) {
      if (request->IsDone()) continue;
      if (isOffline) {
        request->Fail("The network is not reachable");
      } else if (hasCome(*request)) {
        const CURLcode result = *request->m_transfer->result;
        request->Finish(result);
      } else if (request->HasRunOutOfTime()) {
        request->m_response.isTimedOut = true;
        request->Fail("The request timed out");
      } else {
        continue;
      }
      Log::Guarded("web response", [&] { std::exchange(request->m_onDone, nullptr)(request->m_response); });
    }
    std::erase_if(m_open, [](const auto& request) { return request->IsDone(); });
  }

  // Nobody holds it or waits for its answer: the next poll aborts it.
  static bool IsAbandoned(const std::shared_ptr<WebRequest>& request) {
    return request.use_count() == 1 && !request->m_onDone;
  }
  static bool IsUnderWay(const std::shared_ptr<WebRequest>& request) {
    const Transfer& transfer = *request->m_transfer;
    return transfer.multi && !transfer.result;
  }
  static bool IsConnecting(const std::shared_ptr<WebRequest>& request) {
    return IsUnderWay(request) && Info<curl_off_t>(request->m_transfer->easy, CURLINFO_PRETRANSFER_TIME_T) == 0;
  }

  // A lane's connections to one host.
  using Pool = std::pair<Lane, std::string_view>;
  static Pool PoolOf(const std::shared_ptr<WebRequest>& request) {
    return {request->m_options.lane, request->m_transfer->host};
  }

  // Those started and not done yet, by pool.
  std::map<Pool, int> ConnectionsInUse() const {
    std::map<Pool, int> inUse;
    for (const auto& request : m_open) {
      if (!request->IsDone() && request->m_transfer->multi) ++inUse[PoolOf(request)];
    }
    return inUse;
  }
  // An answer that a test's server withholds on purpose is not owed.
  bool IsWithheld(const std::shared_ptr<WebRequest>& request) const {
    return isWithheld && IsUnderWay(request) &&
           isWithheld(static_cast<int>(Info<long>(request->m_transfer->easy, CURLINFO_LOCAL_PORT)));
  }

  // A request owes an answer from the moment that it is posted until its whole answer has come in, which the next
  // frame then hands to its callback. One that waits for a free connection owes none yet: the frame that posts it
  // comes first. Nor does one that nobody waits for any more, which that frame aborts.
  int AnswersOwed() const {
    return static_cast<int>(std::ranges::count_if(m_open, [&](const auto& request) {
      return !request->IsDone() && IsUnderWay(request) && !IsWithheld(request) && !IsAbandoned(request);
    }));
  }

  // The next that may start: the first sent of the player's lane, else of the other, whose pool has a free connection
  // and is making none. So a handshake that hangs holds back only its own lane to its own host.
  WebRequest* NextToStart() const {
    std::set<Pool> connecting;
    for (const auto& request : m_open) {
      if (IsConnecting(request)) connecting.insert(PoolOf(request));
    }
    const std::map<Pool, int> inUse = ConnectionsInUse();
    WebRequest* next = nullptr;
    for (const auto& request : m_open) {
      if (request->IsDone() || request->m_transfer->multi) continue;
      const Pool pool = PoolOf(request);
      if (connecting.contains(pool)) continue;
      const auto count = inUse.find(pool);
      if (count != inUse.end() && count->second >= kConnectionsPerHost) continue;
      if (pool.first == Lane::Player) return request.get();
      if (!next) next = request.get();
    }
    return next;
  }

  // A new connection's handshake costs a few milliseconds, and a screen may ask for dozens of pictures at once: a frame
  // starts only one of the waiting requests, so that no two handshakes fall in one frame. Its time runs from here.
  void StartSome() {
    WebRequest* next = NextToStart();
    if (!next) return;
    Transfer& transfer = *next->m_transfer;
    transfer.startTime = transfer.lastHeardTime = Time::Real();
    transfer.multi = m_multi;
    curl_multi_add_handle(m_multi, transfer.easy);
  }

  void Exchange() {
    // A step reads only so much, and a frame may take several while bytes keep coming.
    constexpr int kMostStepsPerFrame = 32;
    int count = 0, ready = 1;
    for (int step = 0; step < kMostStepsPerFrame && ready > 0; ++step) {
      curl_multi_perform(m_multi, &count);
      curl_multi_poll(m_multi, nullptr, 0, 0, &ready);
    }
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      static_cast<Transfer*>(Info<void*>(message->easy_handle, CURLINFO_PRIVATE))->result = message->data.result;
    }
  }

  // Until a socket of the transfers under way has something to read, which it then reads. Only libcurl runs here: a
  // finished transfer keeps its result for the next frame's poll.
  void AwaitAnswer(std::chrono::microseconds longest) {
    if (std::ranges::none_of(m_open, [](const auto& request) { return !request->IsDone() && IsUnderWay(request); }))
      return;
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(longest);
    curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
    Exchange();
  }

  CURLM* m_multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  std::vector<std::shared_ptr<WebRequest>> m_open;
};

std::shared_ptr<WebRequest> WebRequest::Send(Options options, OnDone onDone) {
  Pump& pump = Global<Pump>();
  const std::shared_ptr<WebRequest> request(new WebRequest(std::move(options), std::move(onDone)));
  pump.Add(request);
  return request;
}

void WebRequest::TrustOnly(std::filesystem::path caFile) { Global<Pump>().caFile = std::move(caFile); }

std::string WebRequest::Escape(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

int WebRequest::OpenSockets() { return openSockets; }

void WebRequest::SetWithheld(Callback<bool(int localPort)> isWithheld) {
  Global<Pump>().isWithheld = std::move(isWithheld);
}

WebRequest::WebRequest(Options options, OnDone onDone)
    : m_options(std::move(options)), m_onDone(std::move(onDone)), m_transfer(std::make_unique<Transfer>()) {
  m_response.url = m_options.url;
  m_transfer->host = m_options.url.substr(0, m_options.url.find_first_of("/?#", m_options.url.find("://") + 3));
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(m_transfer->easy, option, value); };
  set(CURLOPT_URL, m_options.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  set(CURLOPT_PRIVATE, m_transfer.get());
  set(CURLOPT_ERRORBUFFER, m_transfer->errorText);
  set(CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
  set(CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
  set(CURLOPT_WRITEFUNCTION, AppendToBody);
  set(CURLOPT_WRITEDATA, &m_response.body);
  if (m_options.body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_options.body->size()));
    set(CURLOPT_POSTFIELDS, m_options.body->data());
    m_options.headers.push_back("Expect:");
  } else {
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
  }
  for (const std::string& header : m_options.headers)
    m_transfer->headers = curl_slist_append(m_transfer->headers, header.c_str());
  set(CURLOPT_HTTPHEADER, m_transfer->headers);
}

WebRequest::~WebRequest() = default;

float WebRequest::Progress() const {
  if (IsDone()) return 1;
  const auto length = Info<curl_off_t>(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  return length > 0 ? Clamp01(static_cast<float>(m_response.body.size()) / static_cast<float>(length)) : 0;
}

void WebRequest::Abort() {
  if (!IsDone()) Fail("The request was aborted");
}

bool WebRequest::HasRunOutOfTime() {
  if (!m_transfer->multi) return false;
  const double now = Time::Real();
  if (m_options.timeoutSeconds) return now - m_transfer->startTime >= *m_options.timeoutSeconds;
  const size_t bytes = m_response.body.size();
  if (std::exchange(m_transfer->bytesHeard, bytes) != bytes) m_transfer->lastHeardTime = now;
  return now - m_transfer->lastHeardTime >= kLongestSilenceSeconds;
}

void WebRequest::Finish(int curlCode) {
  if (curlCode != CURLE_OK) {
    return Fail(*m_transfer->errorText ? m_transfer->errorText : curl_easy_strerror(static_cast<CURLcode>(curlCode)));
  }
  m_response.status = static_cast<int>(Info<long>(m_transfer->easy, CURLINFO_RESPONSE_CODE));
  if (const char* url = Info<char*>(m_transfer->easy, CURLINFO_EFFECTIVE_URL)) m_response.url = url;
  if (const char* type = Info<char*>(m_transfer->easy, CURLINFO_CONTENT_TYPE)) m_response.contentType = type;
  if (m_response.status / 100 != 2) m_response.error = fmt::format("HTTP status {}", m_response.status);
  m_transfer.reset();
}

void WebRequest::Fail(std::string error) {
  m_transfer.reset();
  m_response.error = std::move(error);
  m_response.body.clear();
}

}  // namespace fk
