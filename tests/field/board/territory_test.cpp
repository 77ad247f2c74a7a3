/*
 * Checks which areas a route closes off, first as plain geometry and then in a running field,
 * where territories light the cells of the board. The store keeps territories under a pair of ids,
 * and an update replaces what that pair had before. The last test turns a territory into the data
 * sent for a battle.
 */
#include "field/board/territory_mgr.h"
#include "tests/field/board/cell_list.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

using enum eInfluenceType;

constexpr char kRing[] = "00 10 20 21 22 12 02 01";
constexpr char kTwoRings[] = "21 20 10 00 01 02 12 22 32 42 41 40 30";

TEST(TerritoryFill, FindsWhatARouteClosesOffInTheOrderOfClosing) {
  const struct {
    const char* name;
    const char* route;
    std::vector<std::string> areas;
  } cases[] = {
      {"no route", "", {}},
      {"a straight line", "00 10 20 30", {}},
      {"a ring", kRing, {"11"}},
      {"a ring without its last corner leaks diagonally", "10 20 21 22 12 02 01", {}},
      {"the grid's corner is no wall", "02 12 22 21 20", {}},
      {"a U", "00 01 02 12 22 21 20", {}},
      {"a ring with a tail", "00 10 20 21 22 12 02 01 03 04", {"11"}},
      {"a wide ring, in the order of the fill", "00 10 20 30 31 32 33 23 13 03 02 01", {"11 22 21 12"}},
      {"two rings", kTwoRings, {"11", "31"}},
      {"two rings, the right one first", "21 20 30 40 41 42 32 22 12 02 01 00 10", {"31", "11"}},
      {"two rings that one cell closes", "22 12 02 01 00 10 20 30 40 41 42 32 21", {"11", "31"}},
  };
  for (const auto& [name, route, areas] : cases) {
    std::vector<std::string> found;
    for (const TerritoryInfo& area : TerritoryInfo::ClosedOffBy(ParseCells(route))) {
      found.push_back(CellsText(area.innerCells));
    }
    EXPECT_EQ(found, areas) << name;
  }
  // The border runs around the ring from neighbour to neighbour, but does not begin where the
  // route did.
  EXPECT_EQ(CellsText(TerritoryInfo::ClosedOffBy(ParseCells(kRing)).at(0).borderCells), "22 21 20 10 00 01 02 12");
}

class TerritoryTest : public FieldTest {
 protected:
  static int LitCells() {
    int count = 0;
    Cells().DoOnAllCells([&](CellView* cell, CellId) { count += cell->IsSurrounded(); });
    return count;
  }
};

TEST_F(TerritoryTest, ACellIsLitExactlyWhileSomeTerritoryCoversIt) {
  EnterEmpty();
  TerritoryMgr& store = *TerritoryMgr::instance();
  store.UpdateTerritories(1, 1, eRED, ParseCells(kTwoRings));
  // Thirteen cells of the route and the two inside it.
  EXPECT_EQ(LitCells(), 15);
  store.UpdateTerritories(1, 1, eRED, ParseCells("21 20"));
  EXPECT_EQ(LitCells(), 0) << "the border that both shared";

  store.UpdateTerritories(1, 1, eRED, ParseCells(kRing));
  store.UpdateTerritories(2, 2, eBLUE, ParseCells("20 30 40 41 42 32 22 21"));
  store.RemoveMonsterTerritories(1, 1, false);
  // Both rings share 20, 21 and 22. These stay lit when the first is removed, because the second
  // still covers them.
  EXPECT_EQ(LitCells(), 9);

  EXPECT_FALSE(store.IsCellInsideTerritory({3, 1}));
  // Only an active territory counts for the inside check, and being active also spares it from the
  // removal below. Its border, such as (2, 1), is not inside.
  store.Get(2, 2).at(0)->isActive = true;
  store.RemoveMonsterTerritories(2, 2, false);
  EXPECT_TRUE(store.IsCellInsideTerritory({3, 1}));
  EXPECT_FALSE(store.IsCellInsideTerritory({2, 1}));
  store.RemoveAll();
  EXPECT_EQ(LitCells(), 0);
}

TEST_F(TerritoryTest, TheRequestNamesTheEnemiesInsideAndNoAlly) {
  EnterEmpty();
  const uint32_t enemy = Put({1, 1}, eBLUE)->info->Monsterid;
  Put({2, 1}, eRED);
  Put({3, 1}, eBLUE);
  TerritoryMgr::instance()->UpdateTerritories(1, 1, eRED, ParseCells("00 10 20 30 31 32 22 12 02 01"));
  const TerritoryList territories = TerritoryMgr::instance()->Get(1, 1);
  const EnclosedArea area = ToEnclosedAreas(territories).at(0);
  // The ally at (2, 1) is inside but not named, and the enemy at (3, 1) stands on the border.
  EXPECT_EQ(area.enemyIds, std::vector{enemy});
  EXPECT_EQ(area.innerCells, (std::vector<CellId>{8, 9}));
  // The middle between the inner cells (1, 1) and (2, 1), which need not be the middle of a cell.
  EXPECT_EQ(territories[0]->info.centerPosition(), Cells().GetScreenPos(1.5f, 1));
}

}  // namespace
}  // namespace fk
