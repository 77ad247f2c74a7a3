/*
 * Runs a LocalServer on a temporary folder, creates an account through the API and logs in, so
 * that a test begins with a known player. From there a test can work from two sides: through
 * client, as a real request, or through InWorld, which reaches the same server's world directly
 * inside a transaction. ExpectRefused joins the two by comparing the stored tables before and
 * after a request.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "net/records/log_json.h"
#include "server/local_server.h"
#include "server/state/world.h"
#include "tests/server/api_client.h"
#include "tests/support/temp_folder.h"

namespace fk::server {

constexpr int kEmberkit = 1100011, kBlazefox = 1100012, kGloomlet = 1500011;
constexpr int kTonic = 101, kFireShard = 601, kGrowthSeed = 606;

// A fresh server whose clock stands at noon, and a client that is logged in to a new account.
class ServerFixture : public testing::Test {
 protected:
  // This is 20254 days of 86400 seconds plus 43200, and with utcOffset at 0 it is noon in the
  // server's local time too.
  static constexpr int kNoon = 1'749'988'800;  // 2025-06-15

  ServerFixture() {
    Restart();
    userCode = client->CreateAccount();
    login = client->Login(userCode);
    playerId = login.User->UserId;
  }

  // The folder outlives the server, so a test can call this to start again on the same data. The
  // new client has not logged in, while login and playerId still hold the first login's values.
  void Restart() {
    server.reset();
    server.emplace(ServerOptions{.dataDir = folder.Path(), .seed = 1, .clock = [] { return kNoon; }, .utcOffset = 0});
    client = NewClient();
  }

  std::unique_ptr<ApiClient> NewClient() { return std::make_unique<ApiClient>(server->Host(), server->CaFile()); }

  // The inner lambda returns by plain auto, so a reference that work returns is copied out as a
  // value.
  auto InWorld(auto work) {
    World& world = server->GetWorld();
    return world.Transact([&] { return work(world); });
  }

  Player Self() {
    return InWorld([&](World& world) { return world.players.Find(playerId).value(); });
  }

  // The edit runs between two transactions and on a copy, so a change that it makes to the same
  // player by another way may be overwritten by Save.
  void EditSelf(const std::function<void(Player&)>& edit) {
    Player player = Self();
    edit(player);
    InWorld([&](World& world) { world.players.Save(player); });
  }

  int GiveMonster(int species, int level = 1, const std::function<void(Monster&)>& edit = nullptr) {
    return InWorld([&](World& world) {
      Monster monster = world.monsters.Create(playerId, species, level);
      if (edit) edit(monster);
      world.monsters.Save(monster);
      return monster.id;
    });
  }

  // Every row of every table, as one text.
  std::string Everything() {
    // Rows come in the order the database gives them, so two texts compare well only when taken
    // from the same server with nothing changed between.
    return InWorld([](World& world) {
      std::ostringstream text;
      for (const auto& table : world.db.Query("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        for (const auto& row : world.db.Query("SELECT * FROM " + table.Text(0))) {
          for (const auto& value : row.values) std::visit([&](const auto& held) { text << held << '|'; }, value);
        }
      }
      return text.str();
    });
  }

  // Expects that the request gets this status and changes nothing at all.
  void ExpectRefused(int status, const std::string& path, const auto& request) {
    const std::string before = Everything();
    EXPECT_EQ(client->Call(path, request).StatusCode, status) << path << ' ' << ToLogJson(Encode(request));
    // Compared as a bool, so a failure prints the path instead of two dumps of the database.
    EXPECT_TRUE(Everything() == before) << path << " changed something";
  }

  // Declared first and so destroyed last, after the client and the server that uses the folder.
  TempFolder folder;
  std::optional<LocalServer> server;
  std::unique_ptr<ApiClient> client;
  std::string userCode;
  ResponseLoginData login;
  int playerId = 0;
};

}  // namespace fk::server
