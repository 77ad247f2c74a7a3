#include "tests/server/server_fixture.h"

namespace fk::server {
namespace {

using Account = ServerFixture;

TEST_F(Account, BootstrapsAndChecksVersionsWithoutALogin) {
  const auto stranger = NewClient();
  EXPECT_EQ(stranger->Call<ResponseApiServerConnectinoData>("/apiserver/connection").ApiHost, server->Host());
  EXPECT_EQ(stranger->Call("/master/list").StatusCode, 0);
  const auto outdated = stranger->Call("/version/check");
  EXPECT_EQ(outdated.StatusCode, 10016);
  stranger->envelope.ResourceVersion = outdated.ResourceVersion;
  EXPECT_EQ(stranger->Call("/version/check").StatusCode, 0);

  server->RequireAppVersion("1.0.10");
  EXPECT_EQ(stranger->Call("/version/check").StatusCode, 10012);
  server->SetMaintenance(true);
  EXPECT_EQ(client->Call("/home/top").StatusCode, 10011);
  EXPECT_EQ(stranger->Call("/apiserver/connection").StatusCode, 0);
}

TEST_F(Account, RegistrationSurvivesARestartOnTheSamePort) {
  client->Call("/user/readterms");
  client->Call("/user/setnickname", RequestUserSetNicknameData{" Robin "});
  client->Call("/user/setinfluenceid", RequestUserSetInfluenceIdData{2});
  const auto capture = client->Call<ResponseNaviCaptureData>("/navi/capture", RequestNaviCaptureData{48.85f, 2.35f});
  for (const int step : {20, 10, 20}) {
    EXPECT_EQ(client->Call("/tutorial/update", RequestTutorialUpdateData{step}).StatusCode, 0);
  }
  const std::string host = server->Host();
  const auto authority = ReadFile(server->CaFile());

  Restart();
  EXPECT_EQ(server->Host(), host);
  EXPECT_EQ(ReadFile(server->CaFile()), authority);
  EXPECT_THAT(ReadFile(server->ClientSettingsFile()).value(), testing::HasSubstr("api_host = \"" + host + '"'));
  const ResponseUserData user = client->Login(userCode).User.value();
  EXPECT_TRUE(user.IsReadTermsOfUse);
  EXPECT_EQ(user.Nickname, "Robin");
  EXPECT_EQ(user.InfluenceId, 2);
  EXPECT_EQ(user.AreaId, capture.AreaId);
  EXPECT_NEAR(user.CenterLatitude, 48.85, 0.005);
  EXPECT_EQ(user.TutorialState, 20);
}

TEST_F(Account, TheDebugFormRegistersAtOnce) {
  const DebugRequestCreateUserData request{2, "Desk", 3, "Tester", 35.f, 139.f};
  const auto user = client->Login(*client->Call<ResponseCreateUserData>("/user/create", request).UserCode).User;
  EXPECT_EQ(user->Nickname, "Tester");
  EXPECT_EQ(user->InfluenceId, 3);
  EXPECT_NEAR(user->CenterLongitude, 139, 0.005);
}

TEST_F(Account, ANewLoginEndsTheOldOne) {
  const auto second = NewClient();
  second->Login(userCode);
  EXPECT_NE(second->key.Key, client->key.Key);
  EXPECT_EQ(second->Call("/item/list").StatusCode, 0);
  EXPECT_TRUE(second->wasEncrypted);
  EXPECT_EQ(client->Call("/item/list").StatusCode, 10007);
  EXPECT_FALSE(client->wasEncrypted);
}

TEST_F(Account, RefusesBadNamesPasswordsAndChoices) {
  const std::pair<const char*, int> names[] = {{"", 10002},         {"   ", 10002},  {"elevenchars", 10002},
                                               {"an IDIOT", 10015}, {"a\nb", 10015}, {"\xff\xfe", 10015}};
  for (const auto& [name, status] : names) ExpectRefused(status, "/user/setnickname", RequestUserSetNicknameData{name});
  EXPECT_EQ(client->Call("/user/setnickname", RequestUserSetNicknameData{"あいうえおかきくけこ"}).StatusCode, 0);

  for (const auto& [password, status] :
       {std::pair("short", 10002), {"seventeenletters1", 10002}, {"with space", 30009}}) {
    ExpectRefused(status, "/user/settakeoverpassword", RequestUserSetTakeoverPasswordData{password});
  }
  ExpectRefused(30000, "/user/login", RequestLoginData{"' OR 1=1 --"});
  ExpectRefused(10001, "/tutorial/update", RequestTutorialUpdateData{15});
  ExpectRefused(10001, "/user/setinfluenceid", RequestUserSetInfluenceIdData{4});
  client->Login(server->CreateVeteran());
  ExpectRefused(10001, "/user/setinfluenceid", RequestUserSetInfluenceIdData{2});
}

TEST_F(Account, TakeoverNeedsThePasswordAndNoSecretIsStored) {
  ExpectRefused(30010, "/user/takeover", RequestUserTakeoverData{userCode, ""});
  const auto set = client->Call<ResponseUserSetTakeoverPasswordData>("/user/settakeoverpassword",
                                                                     RequestUserSetTakeoverPasswordData{"opensesame"});
  EXPECT_EQ(set.TakeoverPassword, "**********");
  for (const std::string& secret : {std::string("opensesame"), userCode, *client->envelope.SessionId}) {
    EXPECT_EQ(Everything().find(secret), std::string::npos);
  }
  ExpectRefused(30010, "/user/takeover", RequestUserTakeoverData{userCode, "opensesamE"});
  ExpectRefused(30000, "/user/takeover", RequestUserTakeoverData{"NOBODY", "opensesame"});

  const RequestUserTakeoverData right{userCode, "opensesame"};
  EXPECT_EQ(NewClient()->Call<ResponseUserTakeoverData>("/user/takeover", right).UserCode, userCode);
  EXPECT_EQ(client->Call("/item/list").StatusCode, 10007);
}

TEST_F(Account, LoginBonusesCountDaysAndStreaks) {
  EXPECT_EQ(login.LoginBonuses[0].Counter, 0);
  EXPECT_TRUE(client->Login(userCode).LoginBonuses.empty());
  const auto home = [&] { return client->Call<ResponseHomeTopData>("/home/top"); };

  struct Visit {
    int daysLater, daily, streak;
    bool streakPays;
  };
  for (const Visit visit : {Visit{1, 1, 1, false}, {1, 2, 2, true}, {2, 3, 0, false}}) {
    EXPECT_FALSE(home().IsChangeDate);
    server->AdvanceClock(visit.daysLater * kSecondsPerDay);
    const auto before = home();
    EXPECT_TRUE(before.IsChangeDate);
    const auto bonuses = client->Login(userCode).LoginBonuses;
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0].Counter, visit.daily);
    EXPECT_EQ(bonuses[1].Counter, visit.streak);
    EXPECT_EQ(bonuses[1].Reward.has_value(), visit.streakPays);
    EXPECT_EQ(home().Present->NotReceiveNum, before.Present->NotReceiveNum + 1 + visit.streakPays);
  }
}

}  // namespace
}  // namespace fk::server
