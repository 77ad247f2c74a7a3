#pragma once

#include "app/state/game_state_mgr.h"
#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view_panel.h"
#include "model/account/user_model.h"
#include "model/home/home_block_detail_model.h"
#include "model/home/home_top_model.h"
#include "tests/support/game_test.h"

namespace fk {

// A veteran of the red influence on a block of their home area.
class FieldTest : public GameTest {
 protected:
  static constexpr uint32_t kStranger = 777;
  // In whose name the server keeps the wild monsters.
  static constexpr uint32_t kWildUser = 2'000'000'000;

  // Does what the home screen does, and leaves the field loading. What is given runs once the player has signed in.
  void BeginEntering(const std::function<void()>& beforeField = {}) {
    SignIn();
    if (beforeField) beforeField();
    // The first report of the network would have the field join again.
    Flag online, listed, detailed;
    GameStateMgr::instance()->onNetworkChange += online.Setter();
    RunUntil([&] { return online.IsSet(); });
    HomeTopModel::GetModel()->RequestHomeTop(listed.Setter());
    RunUntil([&] { return listed.IsSet(); });
    const std::string blockId = HomeTopModel::GetModel()->HomeTopInfo().Blocks.at(0).BlockId;
    HomeBlockDetailModel::GetModel()->RequestHomeBlockDetail(blockId, detailed.Setter());
    RunUntil([&] { return detailed.IsSet(); });
    UserModel::GetModel()->SetSelectedBlockIdInHome(blockId);
    GameStateMgr::instance()->ChangeScene(Define::Scene::FIELD);
  }
  void Enter() {
    BeginEntering();
    Play("wait scene FieldScene");
  }
  // The same without the room's monsters and colours, for a test that sets the board up on the client alone.
  void EnterEmpty() {
    Enter();
    Monsters().OnJoinRoom({});
    Cells().OnJoinRoom({});
  }

  // A monster that the server does not know: the player's own if it is red, a wild one if it is black.
  FieldMonsterView* Put(Vec2 cell, eInfluenceType influence, uint32_t ap = 20, uint32_t skillId = 1) {
    const uint32_t userId = influence == eInfluenceType::eRED     ? SelfId()
                            : influence == eInfluenceType::eBLACK ? kWildUser
                                                                  : kStranger;
    FieldMonsterView* view = Monsters().Spawn({.Userid = userId,
                                               .Monsterid = ++m_lastMonsterId,
                                               .Mstmonstersid = 1100011,
                                               .Influence = influence,
                                               .Cellid = CellId(cell.y * kBlockColumns + cell.x),
                                               .Level = 1,
                                               .Hp = 100,
                                               .Maxhp = 100,
                                               .Ap = ap,
                                               .Skillid = skillId});
    RunUntil([&] { return view->IsInteractable(); });
    return view;
  }

  static uint32_t SelfId() { return UserModel::GetModel()->Self()->Id; }
  static CellViewPanel& Cells() { return *CellViewPanel::instance(); }
  static FieldMonsterViewPanel& Monsters() { return *FieldMonsterViewPanel::instance(); }

 private:
  uint32_t m_lastMonsterId = 900'000;
};

}  // namespace fk
