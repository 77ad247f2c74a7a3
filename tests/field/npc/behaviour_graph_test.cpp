/*
 * Builds small decision graphs from XML, runs them for a monster on a simulated field and checks
 * what comes out. ParseGraph puts a test's nodes behind a shared set, and Calculate hands the
 * canvas its own monster and the monster list before it traverses the graph. The tests then read
 * the outputs of the node "it", the chosen action, or the cell where S ends. A cell id is x + 7 *
 * y, so 3,5 is 38.
 */
#include "battle/client/battle_server_mgr.h"
#include "field/npc/npc_action_nodes.h"
#include "field/npc/npc_canvas.h"
#include "field/npc/npc_route_input.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

using ApiDefine::Attribute;
using testing::HasSubstr;
using enum eInfluenceType;

// The given nodes go in after the shared ones and can use them as inputs, but must not take their
// names again. An input such as near:2 means the second output of near, and near:3 is its list of
// monsters.
std::shared_ptr<NpcCanvas> ParseGraph(const std::string& nodes) {
  return std::make_shared<NpcCanvas>(XmlElement::Parse(R"(<NpcCanvas>
      <node name="me" type="Monster Type" isSelf="true"/>
      <node name="allies" type="Monster Type" isAlly="true"/>
      <node name="enemies" type="Monster Type" isEnemy="true"/>
      <node name="yes" type="True Input"/>
      <node name="strong" type="Is Team More Powerful"/>
      <node name="myHp" type="Parameter" inputs="me" paramType="Hp"/>
      <node name="hp" type="Parameter" inputs="enemies" paramType="Hp"/>
      <node name="level" type="Parameter" inputs="enemies" paramType="Level"/>
      <node name="three" type="Fixed Value" fixedValue="3"/>
      <node name="half" type="Fixed Value" fixedValue="50" isPercent="true"/>
      <node name="near" type="Distance" inputs="me enemies" value="4"/>
      <node name="low" type="&lt;" inputs="level three"/>)" +
                                                           nodes + "</NpcCanvas>",
                                                       "graph"));
}

// The graph's monster S at 3,4, its ally A, and the enemies X, Y and Z. Moves are answered by the simulated room.
class BehaviourGraphTest : public FieldTest {
 protected:
  void SetUp() override {
    EnterEmpty();
    BattleServerMgr::SetIsTutorial(true);
    Add('S', {3, 4}, eRED, Attribute::Fire, 60, 2);
    Add('A', {0, 0}, eRED, Attribute::Light, 120, 1);
    Add('X', {3, 7}, eBLUE, Attribute::Wood, 30, 1);
    Add('Y', {6, 3}, eGREEN, Attribute::Warter, 55, 3);
    Add('Z', {1, 3}, eBLUE, Attribute::Dark, 120, 5);
  }
  void TearDown() override {
    BattleServerMgr::SetIsTutorial(false);
    FieldTest::TearDown();
  }

  // With a Maxhp of 120 for each, Hp in whole percent is 25 for X, 45 for Y and 100 for Z. Adding
  // a letter again replaces its pointer but leaves the earlier monster standing, so CellAfter
  // despawns S first.
  void Add(char name, Vec2 cell, eInfluenceType influence, Attribute element, uint32_t hp, uint32_t level) {
    FieldMonsterView* view = m_views[name] = Put(cell, influence);
    view->attribute = element;
    view->info->Maxhp = 120;
    view->info->Hp = hp;
    view->info->Level = level;
  }

  std::shared_ptr<NpcCanvas> Calculate(const std::string& nodes) {
    const auto canvas = ParseGraph(nodes);
    canvas->SetSelfMonster(m_views['S']);
    canvas->OnFieldUpdate(Monsters().monsterViewList);
    canvas->TraverseAll();
    return canvas;
  }

  // The outputs of the node "it": T or F for each truth, and then the names of its monsters.
  std::string Outputs(const NpcCanvas& canvas) const {
    // A list that is there but empty leaves a single space, while a null one leaves nothing, so
    // "FT " and "FT" are different results.
    std::string text;
    for (const OutputKnobBase* output : canvas.FindNode("it")->outputs) {
      if (const auto* truth = dynamic_cast<const OutputKnob<bool>*>(output)) text += truth->value ? 'T' : 'F';
      const auto* list = dynamic_cast<const OutputKnob<NpcNodeMonsterType*>*>(output);
      if (!list || !list->value) continue;
      text += ' ';
      for (FieldMonsterView* view : list->value->monsters) {
        // The comparison is used as a count: the matching name is appended once and the others
        // zero times.
        for (const auto& [name, known] : m_views) text.append(known == view, name);
      }
    }
    return text;
  }

  // Where S stands once it has done what the graph says, starting from that cell.
  CellId CellAfter(const std::string& nodes, Vec2 start, uint32_t ap) {
    Monsters().Despawn(m_views['S']);
    FieldMonsterView* self = m_views['S'] = Put(start, eRED, ap);
    RunUntil([&] { return self->CanDrawRoute(); });
    Calculate(nodes)->DoAction();
    // S may still be able to draw a route right after DoAction. The half second lets a move begin,
    // so that the second wait ends after it and not before.
    m_play.RunSeconds(0.5);
    RunUntil([&] { return self->CanDrawRoute(); });
    return self->info->Cellid;
  }

  std::map<char, FieldMonsterView*> m_views;
};

// A comparison holds as soon as one monster passes, and lists those that do. For hp < hp one
// healthier enemy is enough, so X with 30 and Y with 55 are listed and Z with 120 is not. Two
// plain numbers can pass too, with an empty list.
TEST_F(BehaviourGraphTest, NodesGiveTheirOutputs) {
  // Distance adds the steps along both axes, so Y at 6,3 is 3 + 1 = 4 from S at 3,4. Of its flags,
  // greater goes before equal and equal before less: equal with less lists just Y. Monster OR
  // keeps repeats, so XZ and X give XZX. A false input makes both truths of Random false.
  const std::pair<const char*, const char*> cases[] = {
      {R"(type="Monster Type" isSelf="true" isAlly="true" isEnemy="true")", " AXYZS"},
      {R"(type=">" inputs="three level")", "TF X"},
      {R"(type=">" inputs="level three")", "TF Z"},
      {R"(type="=" inputs="level three")", "TF Y"},
      {R"(type="=" inputs="three three")", "TF "},
      {R"(type=">" inputs="three three")", "FT "},
      {R"(type=">" inputs="myHp hp")", "TF XY"},
      {R"(type=">" inputs="hp myHp")", "TF Z"},
      {R"(type=">" inputs="myHp three")", "TF S"},
      {R"(type="&lt;" inputs="hp hp")", "TF XY"},
      // 50 of 120 is 41 percent, which Y's 45 percent is not below.
      {R"(type="&lt;" inputs="hp half")", "TF X"},
      {R"(type="&lt;" inputs="half hp")", "TF YZ"},
      {R"(type="Has Attribute" inputs="enemies" attribute="3")", "TF Y"},
      {R"(type="Has Attribute" inputs="enemies" attribute="1")", "FT "},
      {R"(type="Attribute Comparison" inputs="me enemies" isStronger="true")", "TF X"},
      {R"(type="Attribute Comparison" inputs="me enemies" isWeaker="true" isNoChange="true")", "TF YZ"},
      {R"(type="Attribute Comparison" inputs="allies enemies" isStronger="true" isWeaker="true")", "FT "},
      {R"(type="Attribute Comparison" inputs="enemies enemies" isSameType="true")", "TF XYZ"},
      {R"(type="Distance" inputs="me enemies" value="4")", "TF XZ"},
      {R"(type="Distance" inputs="me enemies" value="4" isEqual="true" isLess="true")", "TF Y"},
      {R"(type="Distance" inputs="me enemies" value="4" isGreater="true" isEqual="true")", "FT "},
      {R"(type="Is Team Less Powerful")", "TF"},
      {R"(type="AND" inputs="yes near low")", "TF"},
      {R"(type="AND" inputs="yes near low strong strong:2")", "FT"},
      {R"(type="OR" inputs="near:2 yes")", "TF"},
      {R"(type="OR" inputs="near:2 low:2")", "FT"},
      {R"(type="Monster AND" inputs="enemies near:3 low:3")", " X"},
      {R"(type="Monster AND" inputs="allies enemies")", " "},
      {R"(type="Monster OR" inputs="near:3 low:3")", " XZX"},
      {R"(type="Random" inputs="yes" passPercent="100")", "TF"},
      {R"(type="Random" inputs="yes" passPercent="0")", "FT"},
      {R"(type="Random" inputs="strong:2" passPercent="100")", "FF"},
      {R"(type="Pass Lock Timelimit" inputs="strong:2")", "FT"},
  };
  for (const auto& [node, outputs] : cases) {
    EXPECT_EQ(Outputs(*Calculate(fmt::format("<node name='it' {}/>", node))), outputs) << node;
  }
}

// The first traversal starts the lock. The refused one at 1.5 seconds must not renew it, or the
// canvas could not pass again at 1.5 + 2 = 3.5 seconds. The copy is made during the lock and still
// passes, so it does not inherit the lock.
TEST_F(BehaviourGraphTest, ALockBelongsToOneCopyAndRunsOut) {
  const auto canvas =
      Calculate(R"(<node name="it" type="Pass Lock Timelimit" inputs="yes" minLockDuration="3" maxLockDuration="4"/>)");
  EXPECT_EQ(Outputs(*canvas), "TF");
  m_play.RunSeconds(1.5);
  canvas->TraverseAll();
  EXPECT_EQ(Outputs(*canvas), "FT");
  const auto copy = canvas->Copy();
  copy->TraverseAll();
  EXPECT_EQ(Outputs(*copy), "TF");
  m_play.RunSeconds(2);
  canvas->TraverseAll();
  EXPECT_EQ(Outputs(*canvas), "TF");
}

// The attacker has 2 action points and walks from 3,3 towards X at 3,7, so it stops at 3,5, which
// is cell 38. Move Toward takes a single step even with 9 points: from 4,4 to Z at 1,3 the wider
// gap is across, which gives 3,4 or cell 31. Where the expected id is 6, 16 or 62, S stays on its
// starting cell.
TEST_F(BehaviourGraphTest, ActionsWalkTheMonster) {
  struct Case {
    const char* nodes;
    Vec2 start;
    uint32_t ap;
    CellId end;
  };
  const Case cases[] = {
      {R"(<node name="a" type="Attack" inputs="yes enemies" isRandom="false"/>)", {3, 3}, 2, 38},
      {R"(<node name="a" type="Move Toward" inputs="yes enemies" isRandom="false" param="Level" sliderSelection="Max"/>)",
       {4, 4},
       9,
       31},
      // Equal gaps are closed along the column first.
      {R"(<node name="a" type="Move Toward" inputs="yes allies"/>)", {2, 2}, 9, 9},
      {R"(<node name="a" type="Move Away" inputs="yes allies"/>)", {2, 2}, 9, 23},
      {R"(<node name="a" type="Move Away" inputs="yes allies"/>)", {6, 0}, 9, 6},
      // Of the cells a diagonal step away, only one is on the grid.
      {R"(<node name="a" type="Move To Empty Cell" inputs="yes" minDistance="1" maxDistance="1"/>)", {6, 8}, 9, 54},
      {R"(<node name="a" type="Move To Empty Cell" inputs="yes"/>)", {6, 8}, 9, 62},
      {R"(<node name="a" type="Attack" inputs="yes me"/>)", {2, 2}, 9, 16},
      {R"(<node name="none" type="Monster AND" inputs="allies enemies"/>
          <node name="a" type="Attack" inputs="yes none" isRandom="false"/>)",
       {2, 2},
       9,
       16},
      // Only the first enabled action acts.
      {R"(<node name="a" type="Move Toward" inputs="strong:2 allies"/>
          <node name="b" type="Move Away" inputs="strong allies"/>
          <node name="c" type="Move Toward" inputs="yes allies"/>)",
       {2, 2},
       9,
       23},
  };
  for (const Case& c : cases) EXPECT_EQ(CellAfter(c.nodes, c.start, c.ap), c.end) << c.nodes;
}

// The target is settled when it is asked for, not when the graph is calculated. Y follows X
// although Z is nearer, and the newcomer with 1 Hp is not considered, being of S's own colour and
// late.
TEST_F(BehaviourGraphTest, AMonsterThatHasLeftIsNoTarget) {
  const auto canvas = Calculate(R"(<node name="it" type="Attack" inputs="yes enemies" isRandom="false"/>)");
  Monsters().Despawn(m_views['X']);
  Put({0, 8}, eRED)->info->Hp = 1;
  EXPECT_EQ(dynamic_cast<NpcActionNode&>(*canvas->ChosenAction()).GetTargetMonster(), m_views['Y']);
}

// Power names no value of a monster: a graph that compares it counts it as 0, and one that chooses by it chooses none.
// Both are faults of the graph, which the log names.
TEST_F(BehaviourGraphTest, PowerHasNoValue) {
  std::string log;
  const Lifetime listening;
  m_play.onLog += Bind(listening, [&](std::string_view line) { log.append(line).append("\n"); });
  Play("allow error Power is not implemented yet!\nallow error Does not support Power");
  const std::string power = R"(<node name="power" type="Parameter" inputs="enemies" paramType="Power"/>)";
  EXPECT_EQ(Outputs(*Calculate(power + R"(<node name="it" type="&lt;" inputs="power three"/>)")), "TF XYZ");
  EXPECT_EQ(Outputs(*Calculate(power + R"(<node name="it" type="=" inputs="power power"/>)")), "TF XYZ");
  EXPECT_THAT(log, HasSubstr("Power is not implemented yet!"));

  const auto canvas =
      Calculate(R"(<node name="it" type="Attack" inputs="yes enemies" isRandom="false" param="Power"/>)");
  EXPECT_EQ(dynamic_cast<NpcActionNode&>(*canvas->ChosenAction()).GetTargetMonster(), nullptr);
  EXPECT_THAT(log, HasSubstr("Does not support Power"));
}

TEST_F(BehaviourGraphTest, AnInvalidNodeBlocksWhatLiesBehindIt) {
  Play("allow error Did not complete calculation! 1\nallow error it blocks calculation!");
  // Distance gets one of its two inputs. It then has two false truths and no list, unlike a node
  // that ran and found nobody, and the attack behind it is not chosen.
  const auto canvas = Calculate(R"(<node name="it" type="Distance" inputs="me" value="9"/>
                                   <node name="a" type="Attack" inputs="it:2 it:3"/>)");
  EXPECT_EQ(Outputs(*canvas), "FF");
  EXPECT_EQ(canvas->ChosenAction(), nullptr);
}

// Disable is called before a frame has run, so it falls into the loading time. The hunter's delay
// ends somewhere between 4.9 and 4.9 + 3 = 7.9 seconds.
TEST_F(BehaviourGraphTest, AGraphActsAfterItsDelayUnlessItWasDisabledWhileLoading) {
  FieldMonsterView *hunter = m_views['S'], *idler = m_views['A'];
  const CellId hunterCell = hunter->info->Cellid, idlerCell = idler->info->Cellid;
  NpcRouteInput running(hunter), disabled(idler);
  disabled.Disable();
  m_play.RunSeconds(4.9);
  EXPECT_EQ(hunter->info->Cellid, hunterCell);
  m_play.RunSeconds(3);
  EXPECT_NE(hunter->info->Cellid, hunterCell);
  EXPECT_EQ(idler->info->Cellid, idlerCell);
}

// In order: an unknown type, a name already taken, two attributes foreign to their types, monsters
// where a truth is expected, an output number past the last, a node feeding itself, and one input
// too many. Each must throw while parsing.
TEST(BehaviourGraphFile, MistakesAreRefused) {
  for (const char* node :
       {R"(<node name="it" type="Dance"/>)", R"(<node name="me" type="True Input"/>)",
        R"(<node name="it" type="True Input" value="1"/>)",
        R"(<node name="it" type="Distance" inputs="me me" range="1"/>)",
        R"(<node name="it" type="Random" inputs="me"/>)", R"(<node name="it" type="Random" inputs="near:4"/>)",
        R"(<node name="it" type="Random" inputs="it"/>)", R"(<node name="it" type="Random" inputs="yes yes"/>)"}) {
    EXPECT_THROW(ParseGraph(node), ContentError) << node;
  }
}

}  // namespace
}  // namespace fk
