#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "net/cipher/aes.h"
#include "net/records/records.h"

namespace httplib {
class Client;
}

namespace fk::server {

// Speaks to a server over real HTTPS as the game does, but lets a test send whatever it likes.
class ApiClient {
 public:
  // No reply arrived.
  struct Broken : std::runtime_error {
    Broken() : std::runtime_error("The connection broke") {}
  };

  struct Download {
    int status = 0;
    std::string body;
  };

  ApiClient(const std::string& host, const std::filesystem::path& caFile);
  ~ApiClient();

  Download Get(const std::string& path);
  // Posts a whole body, and returns the reply's record, decrypted.
  Bytes Post(const std::string& path, const Bytes& body);
  // The envelope for a record, encrypted if the path calls for it. Without a key it gets a new one.
  Bytes Wrap(const std::string& path, std::optional<Bytes> record, std::string retryKey = "");

  template <class Response = ResponseDataBase>
  Response Call(const std::string& path) {
    return Decode<Response>(Post(path, Wrap(path, std::nullopt))).value();
  }

  template <class Response = ResponseDataBase, class Request>
  Response Call(const std::string& path, const Request& request, const std::string& retryKey = "") {
    return Decode<Response>(Post(path, Wrap(path, Encode(request), retryKey))).value();
  }

  std::string CreateAccount();
  ResponseLoginData Login(const std::string& userCode);

  RequestParam envelope{.OS = 2, .AppVersion = "1.0.1", .ResourceVersion = "0.0.0"};
  CipherKey key;
  bool wasEncrypted = false;

 private:
  std::unique_ptr<httplib::Client> m_http;
};

}  // namespace fk::server
