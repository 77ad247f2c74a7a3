/*
 * Checks the board's cells in a running field: the mapping to screen positions, the colour that a
 * step leaves, and the circles that mark a route. The helpers look up a cell's layers by name and
 * read the animation times of the circles now active. The board has 7 columns and 9 rows, and a
 * cell's id is its row times 7 plus its column.
 */
#include "field/board/cell_view.h"
#include "field/presentation/effects/rig_effect.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

using enum eInfluenceType;

class CellTest : public FieldTest {
 protected:
  static Sprite& Layer(CellId cell, const char* name) {
    // Nothing here is checked for null, so the cell must have a layer of that name.
    return *Cells().GetCell(cell)->GetNode()->Find(name)->Get<Sprite>();
  }
  // Where the route circles on the board are in their animations.
  static std::vector<float> CircleTimes() {
    std::vector<float> times;
    for (Node* node : drive::FindActive("RouteCircleRigEffectPanel/RigEffect")) {
      times.push_back(node->Get<RigEffect>()->rigModel->skeletonAnimation->State().Current()->TrackTime());
    }
    return times;
  }
};

TEST_F(CellTest, MapsBetweenCellsAndTheScreen) {
  EnterEmpty();
  EXPECT_EQ(Cells().GetScreenPos(3, 8), Vec2(0, 45.5f - 568 + 158));
  // Positions between cells go to the nearest one, and exact halves to the even number: 3.5
  // becomes 4, while 2.5 becomes 2. Beyond half a cell outside the board there is no result.
  const std::pair<Vec2, std::optional<Vec2>> cases[] = {
      {{0, 0}, {{0, 0}}}, {{6.4f, 8.4f}, {{6, 8}}}, {{3.5f, 1}, {{4, 1}}}, {{2.5f, 1.5f}, {{2, 2}}},
      {{-0.6f, 0}, {}},   {{6.6f, 0}, {}},          {{0, -0.6f}, {}},      {{0, 8.6f}, {}}};
  for (const auto& [point, cell] : cases) {
    EXPECT_EQ(Cells().GetCellPos(Cells().GetScreenPos(point)), cell) << point.x << "," << point.y;
  }

  // One corner and one edge picture serve all sides by rotation. Cell 62, for example, is column 6
  // in row 8, the corner opposite cell 0.
  const std::tuple<CellId, const char*, float> borders[] = {
      {0, "cell_corner", 0},    {6, "cell_corner", 270}, {56, "cell_corner", 90},
      {62, "cell_corner", 180}, {3, "cell_edge", 0},     {7, "cell_edge", 90},
      {13, "cell_edge", 270},   {59, "cell_edge", 180},  {8, "cell_center", 0}};
  for (const auto& [cell, sprite, degrees] : borders) {
    EXPECT_EQ(Layer(cell, "Border").SpriteName(), sprite) << cell;
    EXPECT_EQ(Layer(cell, "Border").GetNode()->Rotation(), degrees) << cell;
  }
}

TEST_F(CellTest, AStepColoursItsCellUnlessAnAllyStandsThere) {
  EnterEmpty();
  const MonsterInfo own{.Userid = SelfId(), .Influence = eRED}, other{.Userid = kStranger, .Influence = eGREEN};
  Cells().OnMonsterMove(own, {.from = 0, .to = 1, .end = 1}, false);
  Cells().OnMonsterMove(other, {.from = 9, .to = 2, .end = 3}, false);
  Cells().OnMonsterMove(other, {.from = 2, .to = 3, .end = 4}, true);
  EXPECT_EQ(Layer(1, "Influence").SpriteName(), "self_cell_1");
  // The colour goes to the cell just stepped on, 2, and not to the end of the walk, 3.
  EXPECT_EQ(Layer(2, "Influence").SpriteName(), "cell_3");
  EXPECT_EQ(Layer(3, "Influence").SpriteName(), "cell_0");

  // Waits until the blinking has visibly lowered the alpha; otherwise the 1 expected below could
  // simply be the value it started with.
  RunUntil([] { return Layer(1, "Influence").Alpha() < 0.8f; });
  Cells().OnMonsterMove(own, {.from = 1, .to = 8, .end = 8}, false);
  m_play.RunFrame();
  EXPECT_EQ(Layer(1, "Influence").Alpha(), 1) << "it blinks only under the monster";
}

TEST_F(CellTest, ChainCirclesKeepInStepInEveryFieldThatIsEntered) {
  EnterEmpty();
  const std::string blockId = UserModel::GetModel()->PlayingBlockId();
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    if (entry > 0) {
      GameStateMgr::instance()->ChangeScene(Define::Scene::HOME);
      Play("wait scene HomeScene");
      // The way back into the field goes through the block selected at home, so the id was kept
      // from before the scene change.
      UserModel::GetModel()->SetSelectedBlockIdInHome(blockId);
      GameStateMgr::instance()->ChangeScene(Define::Scene::FIELD);
      Play("wait scene FieldScene");
    }
    Cells().GetCell(CellId(10))->SetRouteState(CellView::RouteState::Chain);
    m_play.RunSeconds(0.3);
    Cells().GetCell(CellId(11))->SetRouteState(CellView::RouteState::Chain);
    m_play.RunSeconds(0.1);
    const std::vector<float> times = CircleTimes();
    ASSERT_EQ(times.size(), 2);
    // The second circle appeared 0.3 seconds after the first. Had it started from its own
    // beginning, the times would differ by that much.
    EXPECT_NEAR(times[0], times[1], 0.02f);
  }
}

}  // namespace
}  // namespace fk
