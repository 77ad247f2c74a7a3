#include "server/web/https_server.h"

#include <httplib.h>

#include <future>
#include <limits>
#include <list>
#include <set>

#include "server/state/world.h"

namespace fk::server {
namespace {

constexpr size_t kLargestBody = size_t{64} * 1024;
// Well past the 118 seconds for which libcurl keeps an idle connection to use again: a connection that the server
// closes as the client sends on it fails that request, whereas one that the client has retired costs only a handshake.
constexpr int kIdleSeconds = 150;
constexpr char kAnyPath[] = "/.{0,200}";

// A connection holds its thread while it idles, so a fixed pool would let a few clients starve the rest.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    m_threads.remove_if(
        [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    m_threads.push_back(std::async(std::launch::async, std::move(serve)));
  }
  void shutdown() override { m_threads.clear(); }

 private:
  std::list<std::future<void>> m_threads;
};

// The library waits for idle connections to time out before it stops. This knows their sockets, from each TLS
// handshake until its state is freed, and so can end them.
class OpenSockets {
 public:
  void Watch(SSL_CTX* context) {
    SSL_CTX_set_app_data(context, this);
    SSL_CTX_set_info_callback(context, [](const SSL* tls, int event, int) {
      if (!(event & SSL_CB_HANDSHAKE_START) || SSL_get_ex_data(tls, Slot())) return;
      auto* self = static_cast<OpenSockets*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
      SSL_set_ex_data(const_cast<SSL*>(tls), Slot(), new Entry(*self, SSL_get_fd(tls)));
    });
  }

  // Those that are open, and any that open later.
  void EndAll() {
    const std::scoped_lock lock(m_mutex);
    m_isEnding = true;
    for (const int socket : m_sockets) shutdown(socket, SHUT_RDWR);
  }

 private:
  struct Entry {
    Entry(OpenSockets& owner, int socket) : owner(owner), socket(socket) {
      const std::scoped_lock lock(owner.m_mutex);
      owner.m_sockets.insert(socket);
      if (owner.m_isEnding) shutdown(socket, SHUT_RDWR);
    }
    ~Entry() {
      const std::scoped_lock lock(owner.m_mutex);
      owner.m_sockets.erase(socket);
    }

    OpenSockets& owner;
    int socket;
  };

  static int Slot() {
    static const int slot = SSL_get_ex_new_index(
        0, nullptr, nullptr, nullptr,
        [](void*, void* entry, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<Entry*>(entry); });
    return slot;
  }

  std::mutex m_mutex;
  std::set<int> m_sockets;
  bool m_isEnding = false;
};

void Send(HttpReply reply, httplib::Response& response) {
  response.status = reply.status;
  if (reply.breakOff) {
    // Had nothing at all arrived, the client's HTTP library would quietly send the request again.
    response.set_content_provider(1, reply.type, [](size_t, size_t, httplib::DataSink&) { return false; });
  } else {
    response.set_header("Content-Type", reply.type);
    response.body = std::move(reply.body);
  }
}

}  // namespace

class HttpsServer::Listener : public httplib::SSLServer {
 public:
  Listener(const Certificates& certificates, const HttpsServer::Handler& handler)
      : SSLServer(certificates.certificate.c_str(), certificates.privateKey.c_str()) {
    if (!SSLServer::is_valid()) throw std::runtime_error("Cannot load " + certificates.certificate.string());
    m_sockets.Watch(ssl_context());
    new_task_queue = [] { return new ThreadPerConnection; };
    set_tcp_nodelay(true);
    set_keep_alive_max_count(std::numeric_limits<int>::max());
    set_keep_alive_timeout(kIdleSeconds);
    // The library's default would let two servers share a port.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    Get(kAnyPath, [handler](const httplib::Request& request, httplib::Response& response) {
      Send(handler({false,
                    request.path,
                    {request.params.begin(), request.params.end()},
                    {},
                    request.remote_port,
                    request.local_port}),
           response);
    });
    Post(kAnyPath,
         [handler](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
           std::string body;
           const bool isWhole = !request.is_multipart_form_data() && read([&](const char* bytes, size_t size) {
             if (body.size() <= kLargestBody) body.append(bytes, size);
             return true;
           });
           if (!isWhole || body.size() > kLargestBody) body.clear();
           Send(handler({true, request.path, {}, std::move(body), request.remote_port, request.local_port}), response);
         });
  }

  ~Listener() override {
    if (!m_thread.joinable()) return;
    stop();
    m_sockets.EndAll();
    m_thread.join();
  }

  void Start() {
    // The library's backlog of 5 would stall a burst of downloads for a second.
    ::listen(svr_sock_, SOMAXCONN);
    m_thread = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();  // Until then, stop() would do nothing.
  }

 private:
  OpenSockets m_sockets;
  std::thread m_thread;
};

HttpsServer::HttpsServer(const Certificates& certificates, Handler handler)
    : m_listener(std::make_unique<Listener>(certificates, handler)) {}

HttpsServer::~HttpsServer() = default;

int HttpsServer::Bind(int port) {
  if (port == 0) return std::max(m_listener->bind_to_any_port(kLoopback), 0);
  return m_listener->bind_to_port(kLoopback, port) ? port : 0;
}

void HttpsServer::Start() { m_listener->Start(); }

}  // namespace fk::server
