#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <memory>

#include "battle/protocol/record_framing.h"
#include "battle/protocol/record_link_error.h"

namespace fk {

// Records in both directions over one TLS socket: what the client's and the server's end of the link have in common.
// It brings Asio with it, so include it only from those two.
class RecordStream : public std::enable_shared_from_this<RecordStream> {
 public:
  RecordStream(asio::ip::tcp::socket socket, asio::ssl::context& context) : m_tls(std::move(socket), context) {}
  virtual ~RecordStream() = default;

  // TLS 1.3 only, whose handshake is always an ephemeral Diffie-Hellman exchange.
  static asio::ssl::context MakeContext() { return asio::ssl::context(asio::ssl::context::tlsv13); }

  void Write(const LinkRecord& record);
  // None of the hooks below runs after this.
  void Close();
  bool IsClosed() const { return m_closed; }

 protected:
  void Handshake(asio::ssl::stream_base::handshake_type side);
  void End(std::optional<RecordLinkConnectionError> error, std::string_view reason = {});
  asio::ssl::stream<asio::ip::tcp::socket>& Tls() { return m_tls; }

  // Wraps a completion so that it keeps the stream alive and is skipped once the stream is closed.
  auto WhileOpen(auto completion) {
    return [self = shared_from_this(), completion](auto&&... results) {
      if (!self->m_closed) completion(results...);
    };
  }

  virtual void OnSecured() = 0;
  virtual void OnRecord(LinkRecord record) = 0;
  // Without an error, the other end went away.
  virtual void OnEnded(std::optional<RecordLinkConnectionError> error, std::string_view reason) = 0;

 private:
  void Read();
  void Flush();

  asio::ssl::stream<asio::ip::tcp::socket> m_tls;
  std::array<char, size_t{16} * 1024> m_incoming;
  RecordReader m_reader;
  std::string m_writing;
  std::string m_waiting;
  bool m_closed = false;
};

}  // namespace fk
