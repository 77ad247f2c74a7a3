/*
 * Runs the client's record link against a real listener on the same machine and checks what its
 * callbacks report. Connect starts a connection whose callback sets up the cipher and exchanges
 * keys; "secure" in m_heard means that records may be written. Client callbacks run inside
 * reclink_update, which Next calls until something is heard, while the listener handles records on
 * a thread of its own. Setting m_stalled holds that thread inside OnRecord, which lets a test look
 * at unanswered records or a silent server.
 */
#include "battle/protocol/record_link.h"

#include <atomic>

#include "server/battle/record_listener.h"
#include "server/delays.h"
#include "server/state/certificates.h"
#include "tests/support/temp_folder.h"

namespace fk {
namespace {

using server::Certificates;
using server::PeerId;
using testing::ElementsAre;

// A real listener that answers each record twice, and a client that writes down its callbacks.
class RecordLinkTest : public testing::Test, public server::RecordListener::Handler {
 protected:
  RecordLinkTest() {
    m_listener.Start(*this);
    reclink_initialize({m_certificates.authority});
  }
  ~RecordLinkTest() override {
    // Comes first because OnRecord may still be waiting. The listener is stopped here, while the
    // handler and the members it uses still exist.
    Release();
    reclink_finalize();
    m_listener.Stop();
  }

  void OnRecord(PeerId peer, uint16_t type, std::string_view payload) override {
    // Returns at once unless a test has set the flag, and otherwise blocks until Release.
    m_stalled.wait(true);
    m_listener.Send(peer, type, payload);
    m_listener.Send(peer, type, "again");
  }
  void OnClosed(PeerId) override {}
  void OnTick() override {}

  void Release() {
    // The flag is cleared before the notification; a thread woken while it was still set would go
    // back to waiting.
    m_stalled = false;
    m_stalled.notify_all();
  }

  // The port is optional rather than zero by default, because a test connects to port 0 itself.
  RecordLinkHandle Connect(const std::string& host = "127.0.0.1", std::optional<uint16_t> port = {},
                           uint32_t timeoutMs = 60'000) {
    const auto handle =
        reclink_connect(RecordLinkConnectionType::TCP, host, port.value_or(m_listener.Port()), timeoutMs);
    // Setting the callbacks after the connect loses nothing, since none runs before the next
    // update.
    reclink_set_connect_callback(handle, [this](RecordLinkHandle connected) {
      // Nothing may be written before the keys are exchanged, and no keys exchanged before a
      // cipher is set.
      EXPECT_FALSE(Write(connected, "in the clear"));
      EXPECT_FALSE(reclink_key_exchange(connected, {}));
      reclink_set_cipher(connected, reclink_cipher_create(RecordLinkCipherType::ECDH));
      EXPECT_TRUE(reclink_key_exchange(connected, [this](auto) { m_heard.push_back("secure"); }));
    });
    reclink_set_disconnect_callback(handle, [this](auto) { m_heard.push_back("gone"); });
    reclink_set_error_callback(handle, [this](auto, auto error) { m_heard.emplace_back(NameOf(error)); });
    reclink_set_read_record_callback(handle, [this](auto, auto, auto, auto, auto text) { m_heard.emplace_back(text); });
    return handle;
  }

  static bool Write(RecordLinkHandle handle, std::string_view text) {
    return reclink_write_record(handle, RecordLinkRecordOption::NONE, 9, text);
  }

  // Returns what has been heard and empties the list. It does not return while nothing happens, so
  // it cannot be used to check for silence.
  std::vector<std::string> Next() {
    while (m_heard.empty()) reclink_update();
    return std::exchange(m_heard, {});
  }

  TempFolder m_folder;
  // Members are built in this order: the certificates need the folder, and the listener needs the
  // certificates.
  Certificates m_certificates = Certificates::LoadOrCreate(m_folder.Path());
  server::RecordListener m_listener{0, m_certificates.certificate, m_certificates.privateKey};
  std::atomic<bool> m_stalled = false;
  std::vector<std::string> m_heard;
};

TEST_F(RecordLinkTest, OwesAnAnswerUntilEveryReplyHasArrivedAndCallsBackOnlyInTheUpdate) {
  const auto handle = Connect("localhost");
  ASSERT_THAT(Next(), ElementsAre("secure"));
  EXPECT_EQ(reclink_answers_owed(), 0);

  m_stalled = true;
  const std::string large(60'000, 'x');
  Write(handle, "one");
  Write(handle, large);
  // Counted by record sent, not by reply: two records are owed although four replies will come.
  EXPECT_EQ(reclink_answers_owed(), 2);
  Release();
  // The count falls without an update, so replies arrive in the background and wait there for the
  // update below to deliver them.
  while (reclink_answers_owed() > 0) {
  }
  EXPECT_THAT(m_heard, testing::IsEmpty());
  reclink_update();
  EXPECT_THAT(m_heard, ElementsAre("one", "again", large, "again"));
}

// Answers each record with itself, over the listener that heard it.
class Echo : public server::RecordListener::Handler {
 public:
  explicit Echo(server::RecordListener& listener) : m_listener(listener) {}
  void OnRecord(PeerId peer, uint16_t type, std::string_view payload) override { m_listener.Send(peer, type, payload); }
  void OnClosed(PeerId) override {}
  void OnTick() override {}

 private:
  server::RecordListener& m_listener;
};

TEST_F(RecordLinkTest, LateRepliesKeepTheirOrderAndAreOwedLateUntilTheirTime) {
  std::atomic<double> now = 0;
  server::Delays delays([&] { return now.load(); }, 3);
  delays.Set(server::Delays::kRooms, 0.2, 2);
  server::RecordListener listener{0, m_certificates.certificate, m_certificates.privateKey, &delays};
  Echo echo(listener);
  listener.Start(echo);
  const auto handle = Connect("127.0.0.1", listener.Port());
  ASSERT_THAT(Next(), ElementsAre("secure"));

  for (const char* text : {"one", "two", "three", "four"}) Write(handle, text);
  // Then a headless client's clock runs on.
  while (delays.LateAnswers() < 4) reclink_update();
  // A reply that the server is holding back still counts as owed.
  EXPECT_EQ(reclink_answers_owed(), 4);

  std::vector<std::pair<std::string, double>> heard;
  constexpr double kStep = 0.05;
  for (int step = 1; now < 2.5; ++step) {
    // Worked out from the step, so that rounding errors do not add up.
    now = step * kStep;
    // Lets go of the replies now due, which lowers LateAnswers. The loop after it waits until
    // those have arrived, and one more update delivers any that are left.
    delays.TimeMoved();
    while (reclink_answers_owed() > delays.LateAnswers()) reclink_update();
    reclink_update();
    for (const std::string& text : std::exchange(m_heard, {})) heard.emplace_back(text, now);
  }
  ASSERT_THAT(heard, testing::SizeIs(4));
  for (size_t i = 0; i < heard.size(); ++i) {
    // The order of sending holds although the delays differ.
    EXPECT_EQ(heard[i].first, std::vector<std::string>({"one", "two", "three", "four"})[i]);
    EXPECT_GE(heard[i].second, 0.2);
    // A reply is noticed at the first step after it falls due, hence one step of slack.
    EXPECT_LE(heard[i].second, 2 + kStep);
  }
  EXPECT_GT(heard.back().second, heard.front().second) << "each has a delay of its own";
  // Needed here because echo, declared after the listener, is destroyed before it.
  listener.Stop();
}

TEST_F(RecordLinkTest, ACallbackMayCloseItsHandleAndConnectAnother) {
  const auto handle = Connect();
  Next();
  reclink_set_read_record_callback(handle, [&](auto self, auto, auto, auto, auto text) {
    reclink_close(self);
    EXPECT_EQ(text, "one");
    EXPECT_FALSE(Write(self, "closed"));
    Connect();
  });
  Write(handle, "one");
  // The "secure" comes from the new connection. The second reply to the closed handle must not
  // arrive, as its text, "again", would fail the check in the callback.
  EXPECT_THAT(Next(), ElementsAre("secure"));
  EXPECT_FALSE(Write(0, "nowhere"));
}

TEST_F(RecordLinkTest, RefusesAServerOfAnotherAuthorityOrAnotherName) {
  // The same socket under a name that the certificate does not have.
  Connect("::ffff:127.0.0.1");
  // Either the name is refused during the key exchange, or the machine cannot connect to this form
  // of address at all.
  EXPECT_THAT(Next(), ElementsAre(testing::AnyOf("KEY_EXCHANGE_RESPONSE_ERROR", "CONNECT_ERROR")));

  const TempFolder other;
  reclink_initialize({Certificates::LoadOrCreate(other.Path()).authority});
  Connect();
  EXPECT_THAT(Next(), ElementsAre("KEY_EXCHANGE_RESPONSE_ERROR"));
  EXPECT_FALSE(reclink_initialize({other.Path() / "missing.pem"}));
}

TEST_F(RecordLinkTest, ReportsEachWayOfLosingTheServerOnce) {
  Connect("127.0.0.1", 0);
  EXPECT_THAT(Next(), ElementsAre("CONNECT_ERROR"));

  const auto oversized = Connect();
  Next();
  // Refused within the call, and reported through the error callback at the next update as well.
  EXPECT_FALSE(Write(oversized, std::string(100'000, 'x')));
  EXPECT_THAT(Next(), ElementsAre("WRITE_ERROR"));

  Connect();
  Next();
  m_listener.DropConnections();
  EXPECT_THAT(Next(), ElementsAre("gone"));
  // Records lost with a connection must not stay owed, or a caller waiting for zero would wait for
  // ever.
  EXPECT_EQ(reclink_answers_owed(), 0);
}

TEST_F(RecordLinkTest, GivesUpOnASilentServer) {
  reclink_initialize({m_certificates.authority, std::chrono::milliseconds(200)});
  m_stalled = true;
  const auto handle = Connect();
  // The keys can still be exchanged, since only OnRecord is stalled and no record has been sent.
  Next();
  Write(handle, "one");
  EXPECT_THAT(Next(), ElementsAre("KEEPALIVE_TIMEOUT"));

  // The listener's thread is still held by the first record, so the key exchange goes unanswered
  // until the 200 ms run out.
  Connect("127.0.0.1", {}, 200);
  EXPECT_THAT(Next(), ElementsAre("KEY_EXCHANGE_RESPONSE_ERROR"));
}

}  // namespace
}  // namespace fk
