/*
 * Drives the models and the web client against a local server and checks what reaches the caller,
 * the dialogs, the session and the log. A test usually makes a request with Succeeded() or
 * Handled() and then calls Succeeds(), which runs the engine until a success, a dialog or a
 * handled failure appears. Faults are set on the server before the request that should meet them.
 * The last test needs no server and feeds the server clock by hand.
 */
#include "net/client/api_caller.h"

#include "app/core/logger.h"
#include "app/util/format.h"
#include "engine/net/web_request.h"
#include "engine/platform/files.h"
#include "model/account/login_bonus_model.h"
#include "model/account/take_over_model.h"
#include "model/item/item_model.h"
#include "model/master/monster_master_model.h"
#include "model/master/text_master_model.h"
#include "model/monster/monster_model.h"
#include "model/shop/gacha_model.h"
#include "model/storage/data_storage.h"
#include "net/client/api_request.h"
#include "net/client/api_session.h"
#include "net/client/connection_info.h"
#include "net/client/server_timer.h"
#include "tests/net/client/api_test.h"

namespace fk {
namespace {

using testing::HasSubstr;
using testing::Not;

// Builds the message that a dialog should show: the text stored under group 999999 and `key`, with
// `code` formatted into it.
std::string ErrorText(int key, int code = 0) { return Format(TextMasterModel::GetModel()->GetText(999999, key), code); }

TEST_F(ApiTest, ANewPlayerRegistersAndNoSecretReachesTheLog) {
  Logger::Init(true);
  std::string log;
  Log::OnLine() += Bind(&m_lifetime, [&](Log::Level, std::string_view line) { log += line; });
  const auto user = UserModel::GetModel();
  const std::string password = "Secret1234";

  Bootstrap();
  std::string code;
  user->RequestCreateUser(Unowned([&](const ResponseCreateUserData& reply) { code = *reply.UserCode; }));
  EXPECT_TRUE(m_isConnecting);
  ASSERT_TRUE(RunUntil([&] { return !code.empty(); }));
  EXPECT_FALSE(m_isConnecting);
  LogIn(code);
  user->RequestSetNickname("Robin", Succeeded());
  ASSERT_TRUE(Succeeds());
  EXPECT_EQ(user->Self()->Nickname, "Robin");
  EXPECT_FALSE(MonsterModel::GetModel()->MonsterDic().empty());
  // A clock that no reply had set would count from 1970, so a later year shows that server time
  // has arrived.
  EXPECT_GT(UnixTime::FromUnixTime(ServerTimer::Now()).Year(), 2020);

  TakeOverModel::GetModel()->RequestSetTakeoverPassword(password, Succeeded());
  ASSERT_TRUE(Succeeds());
  std::vector<std::string> secrets = {code, password, ApiSession::SessionId(), ApiSession::AesKey(),
                                      ApiSession::AesIV()};
  TakeOverModel::GetModel()->RequestTakeover(code, password, Succeeded());
  ASSERT_TRUE(Succeeds());

  // The log handler refers to the local `log`, while m_lifetime belongs to the fixture and
  // outlasts this function. Renewing it here lets go of the handler before `log` is destroyed.
  m_lifetime.Renew();
  // These two matches show that requests and encrypted records were logged. Without them an empty
  // log would pass the search for secrets below.
  EXPECT_THAT(log, HasSubstr(R"({"nickname":"Robin"})"));
  // The encrypted records, at least a block of each, as upper-case pairs joined by "-".
  EXPECT_THAT(log, testing::ContainsRegex("([0-9A-F]{2}-){15}[0-9A-F]{2}"));
  for (const std::string& secret : secrets) {
    const Bytes bytes(secret.begin(), secret.end());
    // The four forms are the text itself, upper-case hex joined by "-", lower-case hex run
    // together, and decimal numbers joined by commas. "Se" is thus sought as Se, 53-65, 5365 and
    // 83,101.
    for (const auto& form : {secret, fmt::format("{:02X}", fmt::join(bytes, "-")),
                             fmt::format("{:02x}", fmt::join(bytes, "")), fmt::format("{}", fmt::join(bytes, ","))}) {
      EXPECT_THAT(log, Not(HasSubstr(form)));
    }
  }
}

TEST_F(ApiTest, TheMasterListComesBackFromTheCache) {
  EXPECT_FALSE(MasterListModel::GetModel()->LoadMasterFromLocal());
  StartAsVeteran();
  const auto species = MonsterModel::GetModel()->MonsterDic().Values().at(0)->Master();
  ASSERT_TRUE(species);
  // Emptying the models leaves the cache as the source of what is compared next; `species` was
  // taken beforehand to compare with.
  ModelDatabase::ModelAllDelete();
  ASSERT_TRUE(MasterListModel::GetModel()->LoadMasterFromLocal());
  EXPECT_EQ(MonsterMasterModel::GetModel()->GetData(species->Id)->Name, species->Name);

  const auto cache = MasterDataStorage::instance();
  // Writes the cache's own content back under the same file name but with another key, so the key
  // is the one thing that can make the load fail.
  LocalFileStorage underAnotherKey(cache->DataDirPath());
  underAnotherKey.SetAes({std::string(16, 'k'), std::string(16, 'v')});
  ASSERT_TRUE(underAnotherKey.SaveFileBytes(cache->HashedFileName(), cache->Load().value()));
  EXPECT_FALSE(MasterListModel::GetModel()->LoadMasterFromLocal());
}

// Damage that still decrypts and decodes would otherwise stand for the tables until the next version comes.
TEST_F(ApiTest, AMasterCacheChangedAnywhereIsNotTaken) {
  StartAsVeteran();
  const auto cache = MasterDataStorage::instance();
  const std::filesystem::path file = cache->DataDirPath() / cache->HashedFileName();
  const std::string whole = ReadWholeFile(file).value();
  constexpr size_t kPlaces = 64;
  for (size_t place = 0; place < kPlaces; ++place) {
    std::string damaged = whole;
    // Spreads the 64 places evenly and flips the lowest bit of one byte: in a file of 6400 bytes
    // they are 0, 100, 200 and so on to 6300. Each round starts from a new copy, so damage does
    // not add up.
    damaged[place * whole.size() / kPlaces] ^= 1;
    ASSERT_TRUE(WriteWholeFile(file, damaged));
    EXPECT_FALSE(MasterListModel::GetModel()->LoadMasterFromLocal()) << "a bit changed at " << place << "/64";
  }
  TakeErrors();
  // The intact file loads again, which shows that the refusals came from the changed bit and not
  // from the rewriting.
  ASSERT_TRUE(WriteWholeFile(file, whole));
  EXPECT_TRUE(MasterListModel::GetModel()->LoadMasterFromLocal());
}

TEST_F(ApiTest, EachStatusOpensItsDialogUnlessTheCallerTakesIt) {
  StartAsVeteran();
  // `text` is the key of the message, which differs from the status in two rows: 1002 shows text
  // 100 and 50004 shows text 101. The status that ends the session must stay last, because each
  // round needs the session that the round before left.
  const struct {
    int status, text;
    bool canRetry;
  } cases[] = {{1001, 1001, true},    {1002, 100, true},     {10011, 10011, false}, {10012, 10012, false},
               {10016, 10016, false}, {10026, 10026, false}, {50004, 101, false},   {10007, 10007, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // Two refusals, one for the request whose caller handles the failure and one for the request
    // that leaves it to the dialogs.
    m_server.Refuse("/item/list", c.status, 2);
    ApiCaller::ItemListAsync(Succeeded(), Handled());
    ASSERT_FALSE(Succeeds());
    EXPECT_EQ(m_handledStatus, c.status);
    EXPECT_FALSE(m_dialog);
    // A caller that takes the failure keeps the session, even for the timeout status that ends it
    // below.
    EXPECT_FALSE(ApiSession::SessionId().empty());

    ApiCaller::ItemListAsync(Succeeded());
    ASSERT_FALSE(Succeeds());
    EXPECT_EQ(m_dialog.value().message, ErrorText(c.text, c.status));
    EXPECT_EQ(static_cast<bool>(m_dialog->retry), c.canRetry);
    EXPECT_EQ(ApiSession::SessionId().empty(), c.status == ApiCode::SESSION_TIMEOUT);
    EXPECT_FALSE(m_isConnecting);
  }

  // Succeeds() is not called after this request, so the dialog of the last round has to be cleared
  // by hand.
  m_dialog.reset();
  ApiCaller::MonsterListAsync(Succeeded());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("no session")));
  // Gives a request that was sent after all the time to be counted.
  RunSeconds(1);
  EXPECT_EQ(m_server.RequestCount("/monster/list"), 0);
  EXPECT_FALSE(m_isConnecting);
  EXPECT_FALSE(m_dialog);
}

TEST_F(ApiTest, ARetryAfterALostReplyIsChargedOnce) {
  StartAsVeteran();
  const auto gacha = GachaModel::GetModel();
  gacha->RequestGachaList(Succeeded());
  ASSERT_TRUE(Succeeds());
  const auto offer = gacha->LastReceivedGachaList().back();
  const int count = std::ranges::max(offer->DrawCounts);
  const int coins = UserModel::GetModel()->Self()->Coin;

  // The server carries out the draw, but its reply is lost, so the client cannot tell whether the
  // coins were spent.
  m_server.DropReply("/gacha/draw");
  gacha->RequestDrawGacha(offer->MstGachaId, count, Succeeded());
  ASSERT_FALSE(Succeeds());
  EXPECT_EQ(m_dialog.value().message, ErrorText(100, 1002));
  // Unlike after a refusal, the connecting window is still up while the dialog offers the retry.
  EXPECT_TRUE(m_isConnecting);
  m_dialog->retry();
  ASSERT_TRUE(Succeeds());
  // Both requests arrived, yet one price is taken: ten draws at 5 coins would cost 50 and not 100.
  EXPECT_EQ(m_server.RequestCount("/gacha/draw"), 2);
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin, coins - count * offer->Price);
  EXPECT_FALSE(m_isConnecting);

  // The same draw asked for anew is charged again. It is the retry that the server recognises, not
  // equal arguments.
  gacha->RequestDrawGacha(offer->MstGachaId, count, Succeeded());
  ASSERT_TRUE(Succeeds());
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin, coins - 2 * count * offer->Price);
}

TEST_F(ApiTest, TheFirstReplyClosesTheConnectingWindowThatTwoRequestsShare) {
  StartAsVeteran();
  m_server.Stall("/item/list");
  ApiCaller::ItemListAsync(Succeeded());
  // Waits until the server holds the first request, so that the second is the one that gets the
  // first reply.
  ASSERT_TRUE(RunUntil([&] { return m_server.StalledRequests() == 1; }));
  ApiCaller::PresentListAsync(Succeeded());
  EXPECT_TRUE(m_isConnecting);
  ASSERT_TRUE(Succeeds());
  EXPECT_FALSE(m_isConnecting);
  // Releases the stalled request; the success that follows can only be its own.
  m_server.ClearFaults();
  ASSERT_TRUE(Succeeds());
  EXPECT_FALSE(m_isConnecting);
}

// The session can end, or another begin, while a reply is on its way; the reply is the one that its request asked for.
TEST_F(ApiTest, AReplyIsReadWithTheKeyOfTheSessionThatItsRequestWasSentIn) {
  StartAsVeteran();
  for (const auto& endSession : std::vector<std::function<void()>>{
           [] { ApiSession::Reset(); },
           [] { ApiSession::SetSession("another", std::string(16, 'v'), std::string(16, 'k')); }}) {
    const std::string sessionId = ApiSession::SessionId(), iv = ApiSession::AesIV(), key = ApiSession::AesKey();
    ApiCaller::ItemListAsync(Succeeded());
    // No frame has run since the request was made, so its reply is bound to find the session
    // changed.
    endSession();
    EXPECT_TRUE(Succeeds());
    // Restores the session that the server knows, since the next round makes its request in it.
    ApiSession::SetSession(sessionId, iv, key);
  }
}

// Six requests that get no answer hold every connection to the host, so that the next ones wait in the client. A
// picture's creation that waits is dropped once whoever asked for the picture has gone, and the title drops every
// request: none of them goes out later, when the server would take the ended session for no login at all.
TEST_F(ApiTest, ARequestWhoseOwnerOrSessionHasEndedNeverGoesOut) {
  Bootstrap();
  const std::string userCode = m_server.CreateVeteran();
  LogIn(userCode);
  // Handled() keeps a failure of these six out of m_dialog, which must be empty at the end. The
  // ASSERT leaves the lambda alone, not the test.
  const auto holdEveryConnection = [&] {
    m_server.Stall("/item/list", 6);
    for (int i = 0; i < 6; ++i) ApiCaller::ItemListAsync(Succeeded(), Handled());
    ASSERT_TRUE(RunUntil([&] { return m_server.StalledRequests() == 6; }));
  };
  Lifetime screen, tile;
  // `created` counts the one creation that should succeed. `outcomes` counts callbacks that must
  // not run, success or failure, and so has to stay 0.
  int created = 0, outcomes = 0;
  const auto count = [&](int& counter) { return Bind(screen, [&counter](const auto&) { ++counter; }); };
  // Counts and returns true in one expression, so a failure would be both noted and taken from the
  // dialogs.
  const ApiError failed = Bind(screen, [&](const ResponseDataBase*) { return ++outcomes > 0; });

  holdEveryConnection();
  ApiCaller::MapCreateAsync(17, 116423, 51613, Bind(tile, [&](const auto&) { ++outcomes; }),
                            Bind(tile, [&](const ResponseDataBase*) { return ++outcomes > 0; }));
  ApiCaller::MapCreateAsync(17, 116424, 51613, count(created), failed);
  // Ends the first picture's owner while its request still waits. The second request keeps a
  // living owner and shows that waiting requests do go out once connections are free.
  tile.End();
  m_server.ClearFaults();
  ASSERT_TRUE(RunUntil([&] { return created == 1; }));
  RunSeconds(1);
  EXPECT_EQ(m_server.RequestCount("/map/create"), 1);

  holdEveryConnection();
  // The owner of these two, `screen`, is still alive, so it is AbandonAll() that has to stop them.
  ApiCaller::MapCreateAsync(17, 116425, 51613, count(outcomes), failed);
  ApiCaller::PresentListAsync(count(outcomes), failed);
  // What the title does.
  ApiCaller::AbandonAll();
  ApiSession::Reset();
  m_server.ClearFaults();
  LogIn(userCode);
  // A request that succeeds in the new session shows that connections are free again, so the old
  // ones had their chance to go out.
  ApiCaller::ItemListAsync(Succeeded());
  ASSERT_TRUE(Succeeds());
  RunSeconds(1);
  // Still the one creation from the first half, as the count runs on through the test.
  EXPECT_EQ(m_server.RequestCount("/map/create"), 1);
  EXPECT_EQ(m_server.RequestCount("/present/list"), 0);
  EXPECT_EQ(outcomes, 0);
  EXPECT_FALSE(m_dialog);
}

TEST_F(ApiTest, ASilentServerTimesOutAfterFiveSeconds) {
  m_server.Stall("/apiserver/connection");
  const double start = Time::Real();
  ApiConnectionModel::GetModel()->RequestApiConnection(Succeeded());
  // Makes sure that the request has reached the server, so the failure is a missing answer and not
  // a missing connection.
  ASSERT_TRUE(RunUntil([&] { return m_server.StalledRequests() == 1; }));
  Global<Clock>().SetHoldsLifted([] { return true; });
  ASSERT_FALSE(Succeeds());
  // `start` was taken before the request, so the wait for it to arrive counts as part of the five
  // seconds.
  EXPECT_NEAR(Time::Real() - start, 5, 0.05);
  EXPECT_EQ(m_dialog.value().message, ErrorText(1001));
  EXPECT_TRUE(m_dialog->retry);
}

TEST_F(ApiTest, NothingIsSentWithoutAHostOrToAnUntrustedServer) {
  ApiCaller::VersionCheckAsync(Succeeded());
  // The failure comes while the engine runs and not inside the call, so there is no dialog yet.
  EXPECT_FALSE(m_dialog);
  ASSERT_FALSE(Succeeds());
  EXPECT_EQ(m_dialog.value().message, ErrorText(100, 1002));

  const TempFolder stranger;
  // Trusts an authority made in another folder, so the certificate of the running server no longer
  // passes the TLS check.
  WebRequest::TrustOnly(server::Certificates::LoadOrCreate(stranger.Path()).authority);
  ApiConnectionModel::GetModel()->RequestApiConnection(Succeeded(), Handled());
  ASSERT_FALSE(Succeeds());
  EXPECT_EQ(m_handledStatus, 0);
  EXPECT_FALSE(m_isConnecting);
  EXPECT_EQ(m_server.RequestCount("/"), 0);
}

TEST_F(ApiTest, AReplyToADroppedModelChangesNothing) {
  Bootstrap();
  UserModel::GetModel()->RequestLogin(m_server.CreateVeteran(), Succeeded());
  // The login is on its way when its model is dropped. The wait below watches the connecting
  // window and so needs no callback.
  ModelDatabase::ModelAllDelete();
  ASSERT_TRUE(RunUntil([&] { return !m_isConnecting; }));
  EXPECT_TRUE(MonsterModel::GetModel()->MonsterDic().empty());
}

TEST_F(ApiTest, AnUnusableReplyReturnsToTheTitleAndChangesNothing) {
  // Handled() would take an ordinary failure, yet the loop expects the dialog here too: a reply
  // that cannot be used is not left to the caller.
  const auto logIn = [this] { UserModel::GetModel()->RequestLogin("code", Succeeded(), Handled()); };
  // The key has 5 characters, which no AES key length allows. The 5 coins would betray a record
  // applied before that was noticed.
  const ResponseUserData keyless{.Coin = 5, .SessionId = "session", .Key = "short", .IV = std::string(16, 'v')};
  const std::pair<Bytes, std::function<void()>> cases[] = {
      {{0xc1}, logIn},
      {Encode(ResponseParam{}), logIn},
      {Encode(ResponseParam{false, Bytes{0xc0}}), logIn},
      {Encode(ResponseParam{true, Bytes(16)}), logIn},
      {Plain(ResponseLoginData{.Monsters = {{.Id = 1}}}), logIn},
      {Plain(ResponseLoginData{.User = keyless}), logIn},
      {Plain(ResponseCreateUserData{}), [this] { UserModel::GetModel()->RequestCreateUser(Succeeded()); }},
      {Plain(ResponseMasterListData{.MstMonsters = {{.MonsterId = 1, .MstSkillId = "1"}}}),
       [this] { MasterListModel::GetModel()->RequestMasterList(Succeeded()); }},
      {Plain(ResponseApiServerConnectinoData{.ApiHost = "a.test@b.test", .WebviewHost = "a.test"}),
       [this] { ApiConnectionModel::GetModel()->RequestApiConnection(Succeeded()); }},
  };
  std::vector<Bytes> replies;
  for (const auto& [reply, request] : cases) replies.push_back(reply);
  AnswerInTurn(replies);
  const std::string host = ConnectionInfo::ApiHost();

  int index = 0;
  for (const auto& [reply, request] : cases) {
    SCOPED_TRACE(index++);
    request();
    ASSERT_FALSE(Succeeds());
    EXPECT_EQ(m_dialog.value().message, ErrorText(101, 1000));
    EXPECT_FALSE(m_dialog->retry);
  }
  // From here on, traces of the refused replies are sought: coins, session, monsters, master data,
  // its cache and the host.
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin, 0);
  EXPECT_TRUE(ApiSession::SessionId().empty());
  EXPECT_TRUE(MonsterModel::GetModel()->MonsterDic().empty());
  EXPECT_FALSE(MonsterMasterModel::GetModel()->GetData(1));
  EXPECT_FALSE(MasterListModel::GetModel()->LoadMasterFromLocal());
  EXPECT_EQ(ConnectionInfo::ApiHost(), host);
}

TEST_F(ApiTest, AReplyWithoutItsListsHasEmptyOnes) {
  const ResponseUserData user{
      .Coin = 5, .SessionId = "session", .Key = std::string(16, 'k'), .IV = std::string(16, 'v')};
  // The reply holds a user and leaves out the rest. That is enough for a login, while monsters
  // without a user were refused above.
  AnswerInTurn({Plain(ResponseLoginData{.User = user})});
  UserModel::GetModel()->RequestLogin("code", Succeeded());
  ASSERT_TRUE(Succeeds());
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin, 5);
  EXPECT_EQ(ApiSession::SessionId(), "session");
  EXPECT_TRUE(MonsterModel::GetModel()->MonsterDic().empty());
  EXPECT_EQ(ItemModel::GetModel()->GetTotalItemNum(), 0);
  EXPECT_FALSE(LoginBonusModel::GetModel()->CheckNormalLoginBonus());
}

using ServerClock = EngineTest;

TEST_F(ServerClock, KeepsTheFastestSampleForTenSeconds) {
  // The expected values fit a clock that takes off half the second argument and drops the
  // fraction: 1'700'000'000 less 0.5 reads 1'699'999'999.
  ServerTimer::UpdateServerTime(1'700'000'000, 1);
  EXPECT_EQ(ServerTimer::Now(), 1'699'999'999);
  // 0.5 is faster than 1, so this sample replaces the first at once, although it sets the clock
  // far back.
  ServerTimer::UpdateServerTime(1000, 0.5f);
  RunSeconds(3.5);
  // Slower than the sample in use and only 3.5 seconds after it, so it is ignored. The clock runs
  // on from 999: 999 + 3.5 reads 1002.
  ServerTimer::UpdateServerTime(2000, 0.8f);
  EXPECT_EQ(ServerTimer::Now(), 1002);
  RunSeconds(7);
  // 10.5 seconds have passed since the 0.5 sample, so the slower one now counts: 2000 less 0.4
  // reads 1999.
  ServerTimer::UpdateServerTime(2000, 0.8f);
  EXPECT_EQ(ServerTimer::Now(), 1999);
  // With the flag set even a slow sample is taken at once: 3000 less half of 4 is 2998.
  ServerTimer::SetRequireUpdateFlag();
  ServerTimer::UpdateServerTime(3000, 4);
  EXPECT_EQ(ServerTimer::Now(), 2998);
}

}  // namespace

}  // namespace fk
