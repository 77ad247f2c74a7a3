#pragma once

#include "battle/client/battle_server_mgr.h"
#include "model/account/user_model.h"
#include "model/monster/monster_model.h"
#include "server/state/world.h"
#include "tests/support/game_test.h"

namespace fk {

// A logged-in player who is about to enter a block.
class BattleTest : public GameTest {
 protected:
  BattleTest() {
    SignIn();
    UserModel::GetModel()->SetSelectedBlockIdInHome(m_blocks[0].Id());
    UserModel::GetModel()->ApplyPlayingBlockId();
  }

  void Connect() {
    BattleServerMgr::ConnectToField(m_blocks[0].Id(),
                                    Bind(&m_lifetime, [this](const RoomInResponse& room) { m_room = room; }));
  }
  void Join() {
    Connect();
    RunUntil([&] { return m_room.has_value(); });
  }

  // Game time stands still until the servers have answered everything.
  void Settle() { m_play.RunSeconds(0.2); }

  template <class Response>
  std::shared_ptr<std::vector<Response>> Record(Event<const Response&>& event) {
    auto heard = std::make_shared<std::vector<Response>>();
    event += Unowned([heard](const Response& resp) { heard->push_back(resp); });
    return heard;
  }

  // A failure callback that notes the status, negated when no request came with it.
  auto NoteFailure() {
    return Bind(&m_lifetime, [this](const auto* request, auto status) {
      m_failures.push_back(static_cast<int>(status) * (request ? 1 : -1));
    });
  }

  FieldActor Actor(const MonsterInfo& info) { return {std::make_shared<MonsterInfo>(info), {}, m_rental}; }

  // The message of the dialog on the screen, if there is one.
  static std::string Dialog() {
    const auto messages = drive::FindActive("Message");
    return messages.empty() ? "" : drive::TextOf(*messages.front());
  }

  server::LocalServer& m_server = m_play.Server();
  std::vector<server::GridBlock> m_blocks = server::GridArea::At(server::kDefaultPosition)->Blocks();
  std::optional<RoomInResponse> m_room;
  std::vector<int> m_failures;
  Lifetime m_lifetime, m_rental;
};

}  // namespace fk
