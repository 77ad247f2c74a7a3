/*
 * Draws routes with a simulated finger and checks the cells, the move points and the effects on
 * the board. A swipe leaves the finger down so that the unfinished route can be examined; the test
 * must then abandon it or lift the finger before the next swipe. Cells are written as two digits,
 * column first. The interpolation between two cells is tested on its own, without a field.
 */
#include "field/board/route.h"

#include "field/board/user_route_input.h"
#include "field/monsters/states/monster_walking_state.h"
#include "tests/field/board/cell_list.h"
#include "tests/field/field_test.h"
#include "tools/drive/finger.h"
#include "ui/framework/dialogs/ui_common_window.h"

namespace fk {
namespace {

using enum eInfluenceType;

TEST(RouteInput, FillsTheCellsThatAFastFingerSkipped) {
  // Neither end is part of the result, so equal or adjacent cells give nothing. No step is
  // diagonal: from 33 to 44 the route passes 43.
  const std::pair<const char*, const char*> cases[] = {
      {"33 33", ""},         {"33 34", ""},
      {"33 44", "43"},       {"00 32", "10 20 21 31"},
      {"68 64", "67 66 65"}, {"68 00", "67 66 56 55 45 44 34 33 23 22 12 11 01"}};
  for (const auto& [ends, between] : cases) {
    const std::vector<Vec2> cells = ParseCells(ends);
    EXPECT_EQ(CellsText(UserRouteInput::GetInterpolatedCells(cells[0], cells[1])), between) << ends;
  }
}

class RouteTest : public FieldTest {
 protected:
  // The finger comes down on the first cell, jumps to each of the others, and stays down.
  void Swipe(std::string_view cells) {
    const std::vector<Vec2> path = ParseCells(cells);
    drive::FingerDown(m_play, Cells().GetScreenPos(path[0]));
    // A short sideways move comes before the cells. After it, every cell is a single pointer event
    // with nothing in between, so the route has to fill the gaps itself.
    drive::FingerMove(m_play, Cells().GetScreenPos(path[0]) + Vec2(30, 0));
    for (const Vec2& cell : path) {
      Global<Input>().Post({InputEvent::Type::PointerMove, Cells().GetScreenPos(cell)});
      m_play.RunSeconds(0.03);
    }
  }
  // Back on the first cell, so that nothing is walked.
  void Abandon(Vec2 start) {
    Global<Input>().Post({InputEvent::Type::PointerMove, Cells().GetScreenPos(start)});
    m_play.RunSeconds(0.03);
    drive::FingerUp(m_play);
  }
  static size_t Shown(std::string_view path) { return drive::FindActive(path).size(); }
};

TEST_F(RouteTest, FollowsTheFingerAndShowsWhatItHolds) {
  const struct {
    const char* name;
    uint32_t ap;
    const char* finger;
    const char* route;
    bool isChain = false;
    bool isClosed = false;
  } cases[] = {
      {"cell by cell", 5, "44 45 55", "44 45 55"},
      {"a jump is filled in", 9, "44 67", "44 45 55 56 66 67"},
      {"no move points", 0, "44 46", "44"},
      {"too few move points", 2, "44 48", "44 45 46"},
      {"going back refunds", 3, "44 47 45 65", "44 45 55 65"},
      {"a cell that does not join the route", 2, "44 47 57 55 54", "44 45 46"},
      {"crossing itself cuts the loop off", 9, "44 46 56 55 45", "44 45"},
      {"leaving the grid and coming back", 9, "44 64 74 78 68", "44 54 64 65 66 67 68"},
      {"over an ally", 5, "44 14", "44 34 24 14", true},
      {"back from an ally", 5, "44 14 34", "44 34"},
      {"over an enemy", 5, "44 41", "44 43 42 41"},
      {"a ring", 9, "44 64 66 46 45", "44 54 64 65 66 56 46 45", false, true},
      {"a ring that is opened again", 9, "44 64 66 46 45 46", "44 54 64 65 66 56 46"},
  };
  EnterEmpty();
  const Vec2 start(4, 4);
  FieldMonsterView* monster = Put(start, eRED);
  Put({2, 4}, eRED);
  Put({4, 2}, eBLUE);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // Set anew for each row, as the same monster is used throughout.
    monster->info->Ap = row.ap;
    Swipe(row.finger);
    const Route& route = *monster->route;
    const size_t steps = route.cells().size() - 1;
    EXPECT_EQ(CellsText(route.cells()), row.route);
    // A step costs one point, and steps taken back are refunded, so points left and steps held
    // always add up to the start.
    EXPECT_EQ(route.movePoints() + steps, row.ap);
    EXPECT_EQ(route.isChain(), row.isChain);
    EXPECT_EQ(Shown("RouteCircleRigEffectPanel/RigEffect"), steps + 1);
    // A chain replaces the normal line with the energy line on the whole route, not just on the
    // part after the ally.
    EXPECT_EQ(Shown("eff_route_line_energy"), row.isChain ? steps : 0);
    EXPECT_EQ(Shown("eff_route_line_base"), row.isChain ? 0 : steps);
    EXPECT_EQ(Shown("eff_move_available"), !row.isClosed);
    // The ring's eight cells and the one inside it, 55.
    EXPECT_EQ(Shown("eff_group_btl_cell"), row.isClosed ? 9 : 0);

    Abandon(start);
    EXPECT_FALSE(route.isActive());
    EXPECT_EQ(Shown("RigEffect") + Shown("eff_route_line_base") + Shown("eff_move_available"), 0);
  }
}

TEST_F(RouteTest, TheCombinedBattleBeginsWhereTheLastAreaCloses) {
  EnterEmpty();
  const FieldMonsterView* monster = Put({2, 1}, eRED);
  Swipe("21 20 00 02 42 40 30");
  // The swipe closes off 11 on reaching 22 and 31 on reaching 30. Both areas belong to 30, the
  // later one; 22 gives none although it closed the first.
  const std::pair<Vec2, size_t> cases[] = {{{2, 2}, 0}, {{4, 0}, 0}, {{3, 0}, 2}, {{6, 6}, 0}};
  for (const auto& [cell, areas] : cases) {
    EXPECT_EQ(monster->route->GetGroupBattleBattleBeginCell(cell).size(), areas) << CellsText({cell});
  }
}

// The drawing that a window cuts across is not walked, and leaves nothing that would stop the next one.
TEST_F(RouteTest, ARouteThatAWindowInterruptsIsDropped) {
  EnterEmpty();
  FieldMonsterView* monster = Put({4, 4}, eRED);
  Swipe("44 46");
  UICommonWindow::ShowConfirm("Title", "Message");
  Play("wait window CommonWindow");
  drive::FingerUp(m_play);
  m_play.RunSeconds(0.5);
  EXPECT_TRUE(monster->route->cells().empty());
  EXPECT_FALSE(monster->walkingState->isActive());
  EXPECT_EQ(Shown("RouteCircleRigEffectPanel/RigEffect"), 0);

  // Nothing was walked, so the monster still stands on 44 and a new swipe can begin there.
  Play("tap CommonWindow/Ok\nwait closed CommonWindow");
  Swipe("44 45");
  EXPECT_EQ(CellsText(monster->route->cells()), "44 45");
  Abandon({4, 4});
}

TEST_F(RouteTest, ADragFromAnEmptyCellOrAStrangerDrawsNothing) {
  EnterEmpty();
  Put({3, 3}, eRED);
  Put({5, 5}, eBLUE);
  // The first drag passes over the own monster at 33 on its way, but where the finger came down
  // decides.
  for (const char* finger : {"13 43", "55 53"}) {
    Swipe(finger);
    EXPECT_EQ(Shown("RouteCircleRigEffectPanel/RigEffect"), 0) << finger;
    drive::FingerUp(m_play);
  }
}

}  // namespace
}  // namespace fk
