#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "server/state/certificates.h"

namespace fk::server {

struct HttpRequest {
  bool isPost = false;
  std::string path;
  std::map<std::string, std::string> query;
  std::string body;  // empty if it was too large
  // Of the connection, at either end.
  int clientPort = 0;
  int serverPort = 0;
};

struct HttpReply {
  int status = 200;
  std::string type = "text/plain";
  std::string body;
  bool breakOff = false;  // ends the connection after the headers
};

// HTTPS on loopback, with a thread for each connection. Destroying it ends every connection at once.
class HttpsServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  HttpsServer(const Certificates& certificates, Handler handler);
  ~HttpsServer();

  // Takes the port, or any free one for 0. Returns the port, or 0 if it is not to be had.
  int Bind(int port);
  void Start();

 private:
  class Listener;
  std::unique_ptr<Listener> m_listener;
};

}  // namespace fk::server
