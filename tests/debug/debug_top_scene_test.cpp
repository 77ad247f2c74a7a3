/*
 * Plays a scripted login whose first request the server drops and whose second succeeds, gathering
 * the log lines on the way, and then looks for the stored login code in them.
 */
#include "model/storage/local_data_model.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

using DebugTopSceneTest = GameTest;

TEST_F(DebugTopSceneTest, ALoginThatFailsCanBeRepeatedAndTheLogNeverHasTheUserCode) {
  std::string log;
  const Lifetime listening;
  m_play.onLog += Bind(listening, [&](std::string_view line) { log += line; });
  Play(R"(scene DebugTopScene
          tap Name/Input
          type Robin
          tap Page/Create
          expect contains Page/Message Code:
          server drop /user/login 1
          tap Page/Login
          expect text Page/Message ログインエラー
          wait closed ConnectingWindow
          tap Page/Login)");
  // The script ends with the tap, so the answer to the second login is still to come.
  RunUntil([&] { return log.find("RequestLogin success") != log.npos; });
  EXPECT_THAT(log, Not(testing::HasSubstr(LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode))));
}

}  // namespace
}  // namespace fk
