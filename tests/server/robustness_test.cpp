/*
 * Checks that the server keeps its state right when requests are malformed, repeated, stalled or
 * sent in parallel, and when its process is killed. Everything() serves as a snapshot of the
 * state, so a test can show that a request changed nothing or took effect exactly once. The retry
 * key ties a repeated request to its first attempt. The last test runs the real program on the
 * fixture's folder, because only a separate process can be killed outright.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <future>
#include <thread>

#include "tests/server/server_fixture.h"

namespace fk::server {
namespace {

using Robustness = ServerFixture;

constexpr RequestItemShopBuyData kBuyTonics{1};  // five for one stone

// Polls for at most a minute. A timeout records a fatal failure, but that returns only from this
// function, not from the test that called it.
void WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::yield();
  }
}

TEST_F(Robustness, BadRequestsGetAStatusAndChangeNothing) {
  const std::string path = "/itemshop/buy";
  // One valid request from which several of the bad ones are made. It is sent unaltered at the end
  // and accepted, which shows that the alterations caused the refusals.
  const Bytes good = client->Wrap(path, Encode(kBuyTonics));
  // Decodes a new copy each time, so the alterations do not add up.
  const auto altered = [&](auto alter) {
    RequestParam envelope = Decode<RequestParam>(good).value();
    alter(envelope);
    return Encode(envelope);
  };
  Bytes oversized = good;
  oversized.resize(1 << 20);

  const std::tuple<const char*, Bytes, int> cases[] = {
      {"empty", {}, 10001},
      {"nil", {0xc0}, 10001},
      {"cut short", Bytes(good.begin(), good.end() - 5), 10001},
      {"a huge map", {0xdf, 0xff, 0xff, 0xff, 0xff}, 10001},
      {"oversized", oversized, 10001},
      {"not a record", client->Wrap(path, Bytes{0x01}), 10001},
      {"no record", client->Wrap(path, std::nullopt), 10001},
      {"not encrypted", altered([](RequestParam& envelope) { envelope.Data = Encode(kBuyTonics); }), 10001},
      {"no retry key", altered([](RequestParam& envelope) { envelope.RetryKey.reset(); }), 10001},
      {"no login", altered([](RequestParam& envelope) { envelope.SessionId.reset(); }), 10007},
      {"a forged login", altered([](RequestParam& envelope) { envelope.SessionId->front() = '0'; }), 10007},
  };
  // Taken once before all the cases, so a change made by any of them shows in the comparison after
  // the loop.
  const std::string before = Everything();
  for (const auto& [name, body, status] : cases) {
    EXPECT_EQ(Decode<ResponseDataBase>(client->Post(path, body))->StatusCode, status) << name;
  }
  EXPECT_EQ(client->Call("/no/such/path").StatusCode, 10001);
  EXPECT_TRUE(Everything() == before);
  EXPECT_EQ(Decode<ResponseDataBase>(client->Post(path, good))->StatusCode, 0);
}

TEST_F(Robustness, ARetryAfterALostReplyGetsThatReplyAndPaysOnce) {
  // The key is fixed, so two calls with the same count are the same request to the server.
  const auto draw = [&](int count) {
    return client->Call<ResponseGachaDrawData>("/gacha/draw", RequestGachaDrawData{1, count}, "0123abcd");
  };
  server->DropReply("/gacha/draw");
  // Only the reply is lost: the draw itself has been carried out, and the snapshot that follows
  // already includes it.
  EXPECT_THROW(draw(10), ApiClient::Broken);
  const std::string afterDraw = Everything();

  server->AdvanceClock(60);
  const auto replayed = draw(10);
  EXPECT_EQ(replayed.DrawResults.size(), 10u);
  EXPECT_EQ(replayed.FreeColorStone, login.User->FreeColorStone - 50);
  // The repeated reply carries the time of the retry, while its results and balance are those of
  // the first attempt.
  EXPECT_EQ(replayed.ServerTime, kNoon + 60);
  EXPECT_TRUE(Everything() == afterDraw);
  // Another request that happens to have the same key is not a repetition.
  EXPECT_EQ(draw(1).DrawResults.size(), 1u);
}

TEST_F(Robustness, RefusesAndStallsOnDemandAndStopsWithRequestsOpen) {
  server->Refuse("/item", 10026);
  server->Refuse("/help", 503);
  EXPECT_EQ(client->Call("/item/list").StatusCode, 10026);
  EXPECT_EQ(client->Get("/help/index.html").status, 503);
  // A refusal is used up by the first request that it meets, so the same call now succeeds. Both
  // calls are counted.
  EXPECT_EQ(client->Call("/item/list").StatusCode, 0);
  EXPECT_EQ(server->RequestCount("/item/list"), 2);

  const auto stall = [&] {
    server->Stall("/help");
    auto status = std::async(std::launch::async, [&] { return client->Get("/help/index.html").status; });
    // Returns only when the server is holding the request, so that what follows cannot overtake
    // it.
    WaitUntil([&] { return server->StalledRequests() == 1; });
    return status;
  };
  auto released = stall();
  server->ClearFaults();
  EXPECT_EQ(released.get(), 200);
  const auto abandoned = stall();
  // Destroying the server must not hang on the request that it still holds.
  server.reset();
  // Waits without asking for the result, since a request cut off by the shutdown may well end in
  // an exception.
  abandoned.wait();
}

// Whatever the threads do, so that no request that comes later can overtake it.
TEST_F(Robustness, AStalledPurchaseIsCarriedOutByTheTimeTheStallIsCleared) {
  server->Stall("/itemshop/buy");
  auto bought = std::async(std::launch::async, [&] {
    return client->Call<ResponseItemShopBuyData>("/itemshop/buy", kBuyTonics, "0123abcd").StatusCode;
  });
  WaitUntil([&] { return server->StalledRequests() == 1; });
  const std::string before = Everything();
  server->ClearFaults();
  // Checked before the future is waited for: the purchase must already be in the state when
  // ClearFaults returns, not merely be on its way.
  EXPECT_EQ(server->StalledRequests(), 0);
  EXPECT_FALSE(Everything() == before);
  EXPECT_EQ(bought.get(), 0);
}

TEST_F(Robustness, ParallelPurchasesNeverOverspend) {
  EditSelf([](Player& player) { player.stones = 5; });
  std::vector<std::future<int>> statuses;
  for (int i = 0; i < 12; ++i) {
    statuses.push_back(std::async(std::launch::async, [&] {
      // Each thread has a client of its own but shares the session and key, so the server sees one
      // player buying twelve times at once.
      const auto twin = NewClient();
      twin->envelope = client->envelope;
      twin->key = client->key;
      return twin->Call("/itemshop/buy", kBuyTonics).StatusCode;
    }));
  }
  // Each get() waits for its thread, so all twelve purchases are over before the stones are read.
  // Five stones at one each allow exactly five.
  EXPECT_EQ(std::ranges::count_if(statuses, [](auto& status) { return status.get() == 0; }), 5);
  EXPECT_EQ(Self().stones, 0);
}

// The real program, on a folder that a server has used before.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& folder) {
    // The new process writes this file, and its appearance is the sign that the server is up. One
    // left from an earlier run would end the wait too early.
    std::filesystem::remove(folder / "client.toml");
    // Kept in named strings because posix_spawn takes pointers to writable characters, which must
    // stay valid during the call.
    std::string program = PackedContentDir().parent_path() / "fieldkin-server", option = "--data-dir", value = folder;
    char* arguments[] = {program.data(), option.data(), value.data(), nullptr};
    if (posix_spawn(&m_id, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
      throw std::runtime_error("Cannot start " + program);
    }
    WaitUntil([&] { return std::filesystem::exists(folder / "client.toml"); });
    const std::string settings = ReadFile(folder / "client.toml").value_or("");
    // The host is the first quoted value in the file, taken without its quotes.
    const size_t start = settings.find('"') + 1;
    host = settings.substr(start, settings.find('"', start) - start);
  }
  ~ServerProcess() {
    // SIGKILL gives the program no chance to save or tidy up. Waiting for it makes sure that it is
    // gone before another one uses the folder.
    kill(m_id, SIGKILL);
    waitpid(m_id, nullptr, 0);
  }

  std::string host;

 private:
  pid_t m_id = 0;
};

TEST_F(Robustness, KillingTheServerAmidPurchasesLosesAndDoublesNothing) {
  constexpr int kStones = 100'000, kKills = 4;
  constexpr RequestItemShopBuyData kBuyCoins{5};  // 3,000 for five stones
  EditSelf([](Player& player) { player.stones = kStones, player.coins = 0; });
  // Read before the server is let go, which has to happen so that only the new process works on
  // the folder.
  const auto caFile = server->CaFile();
  server.reset();

  // A purchase whose reply was lost is sent again with its key, as the game's retry dialog does.
  std::atomic<int> confirmed = 0;
  const auto buy = [&](ApiClient& buyer) {
    // The key follows the count of confirmed purchases, which rises only after a reply. If the
    // reply to the purchase after 37 is lost, the next round sends key 10000037 again, and a
    // server that had already carried it out must not charge twice.
    const auto key = std::to_string(10'000'000 + confirmed);
    const auto user = buyer.Call<ResponseItemShopBuyData>("/itemshop/buy", kBuyCoins, key).User.value();
    ++confirmed;
    EXPECT_EQ(user.Coin, 3000 * confirmed);
    EXPECT_EQ(user.FreeColorStone, kStones - 5 * confirmed);
  };
  for (int round = 0; round < kKills; ++round) {
    std::optional<ServerProcess> process(folder.Path());
    ApiClient buyer(process->host, caFile);
    buyer.envelope = client->envelope;
    buyer.key = client->key;
    // At least ten more confirmed purchases in each round, so that the kill falls while buying is
    // going on.
    const int goal = confirmed + 10;
    auto buying = std::async(std::launch::async, [&] {
      while (true) buy(buyer);
    });
    WaitUntil([&] { return confirmed >= goal; });
    process.reset();
    // The buying loop has no end of its own; the broken connection ends it. Getting the result
    // also makes sure that the thread is done with the buyer before that is destroyed.
    EXPECT_THROW(buying.get(), ApiClient::Broken);
  }
  Restart();
  client->Login(userCode);
  // Settles the purchase that the last kill left open, by repeating its key, so that the final
  // balance can be exact.
  buy(*client);
  EXPECT_EQ(Self().coins, 3000 * confirmed);
}

}  // namespace
}  // namespace fk::server
