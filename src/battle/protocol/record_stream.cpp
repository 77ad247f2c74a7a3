/*
 * Runs one TLS socket as a two-way stream of records. After the handshake, Read re-arms itself,
 * feeds arriving bytes to the reader and hands whole records to OnRecord, while Write queues
 * framed records that Flush sends one batch at a time. Failures go through End, which closes the
 * socket and then reports through OnEnded; Close alone ends the stream without a report.
 */
#include "battle/protocol/record_stream.h"

#include <asio/write.hpp>

namespace fk {
namespace {

// A peer that lets this much pile up has stopped reading.
constexpr size_t kMaxUnsentBytes = size_t{4} * 1024 * 1024;

}  // namespace

using enum RecordLinkConnectionError;

void RecordStream::Handshake(asio::ssl::stream_base::handshake_type side) {
  asio::error_code ignored;
  // NOLINTNEXTLINE(bugprone-unused-return-value): the error is in `ignored`; without the option the link still works
  m_tls.lowest_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
  m_tls.async_handshake(side, WhileOpen([this](asio::error_code error) {
                          if (error) return End(KEY_EXCHANGE_RESPONSE_ERROR, error.message());
                          OnSecured();
                          Read();
                        }));
}

void RecordStream::Read() {
  m_tls.async_read_some(asio::buffer(m_incoming), WhileOpen([this](asio::error_code error, size_t size) {
                          // Errors from the TLS library count as protocol faults. Any other read
                          // error, such as end of file or a reset, is reported as the peer having
                          // gone, without an error code.
                          if (error.category() == asio::error::get_ssl_category())
                            return End(PROTOCOL_ERROR, error.message());
                          if (error) return End(std::nullopt);
                          m_reader.Feed({m_incoming.data(), size});
                          while (auto record = m_reader.Next()) {
                            OnRecord(std::move(*record));
                            // OnRecord may have closed the stream, and the records still buffered
                            // must not be delivered then.
                            if (m_closed) return;
                          }
                          if (m_reader.Overflowed()) return End(CONNECTION_READBUF_SIZE_OVER);
                          Read();
                        }));
}

void RecordStream::Write(const LinkRecord& record) {
  if (m_closed) return;
  if (record.payload.size() > kMaxRecordPayload || m_waiting.size() > kMaxUnsentBytes) return End(WRITE_ERROR);
  m_waiting += FrameRecord(record);
  // A non-empty m_writing means a write is in progress. Starting another would interleave two
  // writes on the TLS stream, so the record waits for the completion's Flush.
  if (m_writing.empty()) Flush();
}

void RecordStream::Flush() {
  // Asio reads straight from m_writing until the write completes, so new records gather in
  // m_waiting instead. Swapping in an empty queue leaves m_writing empty, which marks the stream
  // as idle.
  m_writing = std::exchange(m_waiting, {});
  if (m_writing.empty()) return;
  asio::async_write(m_tls, asio::buffer(m_writing), WhileOpen([this](asio::error_code error, size_t) {
                      if (error) return End(WRITE_ERROR, error.message());
                      Flush();
                    }));
}

void RecordStream::Close() {
  m_closed = true;
  asio::error_code ignored;
  m_tls.lowest_layer().close(ignored);  // NOLINT(bugprone-unused-return-value): the error is in `ignored`
}

void RecordStream::End(std::optional<RecordLinkConnectionError> error, std::string_view reason) {
  if (m_closed) return;
  // Closing first makes a nested End or Write from inside OnEnded return at once.
  Close();
  OnEnded(error, reason);
}

}  // namespace fk
