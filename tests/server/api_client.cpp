/*
 * Carries test requests to the server over HTTPS and unpacks the msgpack replies. Wrap puts a
 * record into the shared envelope, and Post sends it and decrypts what comes back. Login stores
 * the session id and the key that both then use, so calls with encrypted records come after it.
 */
#include "tests/server/api_client.h"

#include <httplib.h>

#include <csignal>

#include "server/state/secrets.h"

namespace fk::server {

ApiClient::ApiClient(const std::string& host, const std::filesystem::path& caFile)
    : m_http(std::make_unique<httplib::Client>("https://" + host)) {
  // Writing to a connection that the server has closed would otherwise raise SIGPIPE and end the
  // whole test process.
  std::signal(SIGPIPE, SIG_IGN);
  m_http->set_ca_cert_path(caFile);
  m_http->set_keep_alive(true);
  m_http->set_tcp_nodelay(true);
  // Paths go out as the test wrote them, malformed ones included.
  m_http->set_url_encode(false);
  m_http->set_read_timeout(std::chrono::minutes(1));
}

ApiClient::~ApiClient() = default;

ApiClient::Download ApiClient::Get(const std::string& path) {
  const auto result = m_http->Get(path);
  if (!result) throw Broken();
  return {result->status, result->body};
}

Bytes ApiClient::Post(const std::string& path, const Bytes& body) {
  const auto result = m_http->Post(path, std::string(body.begin(), body.end()), "application/x-msgpack");
  if (!result) throw Broken();
  EXPECT_EQ(result->status, 200) << path;
  const ResponseParam reply = Decode<ResponseParam>(Bytes(result->body.begin(), result->body.end())).value();
  wasEncrypted = reply.isEncryption;
  const Bytes record = wasEncrypted ? AES::Decrypt(reply.Data.value(), key) : reply.Data.value();
  EXPECT_GT(Decode<ResponseDataBase>(record).value().ServerTime, 0) << path;
  return record;
}

Bytes ApiClient::Wrap(const std::string& path, std::optional<Bytes> record, std::string retryKey) {
  // The key comes from the login reply, so these records go out in plain.
  const bool isPlain = path == "/user/create" || path == "/user/login" || path == "/user/takeover";
  RequestParam wrapped = envelope;
  // Passing the same key again lets a test repeat a request as a retry.
  wrapped.RetryKey = retryKey.empty() ? RandomCode(8) : retryKey;
  wrapped.Data = record && !isPlain ? AES::Encrypt(*record, key) : record;
  return Encode(wrapped);
}

std::string ApiClient::CreateAccount() {
  return Call<ResponseCreateUserData>("/user/create", RequestCreateUserData{2, "Desk"}).UserCode.value();
}

ResponseLoginData ApiClient::Login(const std::string& userCode) {
  const auto login = Call<ResponseLoginData>("/user/login", RequestLoginData{userCode});
  envelope.SessionId = login.User.value().SessionId;
  key = {login.User->Key.value(), login.User->IV.value()};
  return login;
}

}  // namespace fk::server
