/*
 * Opens the monster status popup for owned monsters, for a bare species and for another player's
 * monster, and checks what it shows and sends. The fixture signs in and loads the monster list
 * first, since several tests pick their monster from that collection. The nickname tests go on to
 * the rename dialog and follow its answer back to the popup's title.
 */
#include "model/account/user_model.h"
#include "model/monster/game_timer.h"
#include "model/monster/monster_model.h"
#include "screens/monster/status/ui_edit_monster_nickname.h"
#include "screens/monster/status/ui_monster_status.h"
#include "server/state/world.h"
#include "tests/support/game_test.h"
#include "tools/drive/finger.h"
#include "tools/drive/screen.h"

namespace fk {
namespace {

constexpr int kSpecies = 1100011;
// Belongs to a user other than the player. The id is only a filler: a test that needs the server
// to know the monster puts a created one's id in a copy.
constexpr MonsterInfo kStranger{.Userid = 777,
                                .Monsterid = 900'001,
                                .Mstmonstersid = kSpecies,
                                .Influence = eInfluenceType::eBLUE,
                                .Level = 3,
                                .Hp = 40,
                                .Maxhp = 120};

class MonsterStatusTest : public GameTest {
 protected:
  void SetUp() override {
    SignIn();
    RefreshMonsters();
  }
  // Returns only once the list has been answered. Tests also call it with a popup open, to change
  // the collection beneath it.
  void RefreshMonsters() {
    Flag listed;
    MonsterModel::GetModel()->RequestMonsterList(listed.Setter());
    RunUntil([&] { return listed.IsSet(); });
  }
};

TEST_F(MonsterStatusTest, TheBuffFlagActsOnTheOpeningThatGivesIt) {
  const auto boosted =
      MonsterModel::GetModel()->MonsterDic().Where(std::mem_fn(&MonsterModelInfo::IsTimeTypeBuffAvailable));
  const MonsterModelInfoPtr monster = boosted.at(0);
  // If the buff changed nothing, the openings below could not be told apart.
  ASSERT_NE(monster->Attack, monster->BuffedAttack());
  // The last opening without the buff shows that the flag does not carry over from the one before.
  for (const bool isBuffed : {false, true, false}) {
    auto* popup = CreateWindow<UIMonsterStatus>(ResourceId::MonsterStatus);
    popup->SetMonster(monster);
    popup->Open(isBuffed);
    Play("expect text MonsterStatus/Attack/Value " +
         std::to_string(isBuffed ? monster->BuffedAttack() : monster->Attack));
  }
}

TEST_F(MonsterStatusTest, ASpeciesAndAStrangerStayWhenTheCollectionChanges) {
  const auto species = MonsterMasterModel::GetModel()->GetData(kSpecies);
  UIMonsterStatus::Show(*species, eInfluenceType::eGREEN);
  Play("wait window MonsterStatus");
  RefreshMonsters();
  Play("expect text MonsterStatus/Title " + species->Name + "\nexpect count MonsterStatus/Favorites 0");

  server::World& world = m_play.Server().GetWorld();
  MonsterInfo stranger = kStranger;
  // The nickname is fetched from the server, so the monster has to exist there. It is edited as a
  // local copy, and Save writes the name back.
  stranger.Monsterid = world.Transact([&] {
    server::Monster monster = world.monsters.Create(stranger.Userid, kSpecies);
    monster.nickname = "Rex";
    world.monsters.Save(monster);
    return monster.id;
  });
  UIMonsterStatus::Show(stranger);
  Play("expect text MonsterStatus/Title Rex");
  RefreshMonsters();
  // The hit points are still those handed in with kStranger, and another player's monster offers
  // no renaming.
  Play("expect text MonsterStatus/Hp/Value 40/120\nexpect count MonsterStatus/Rename 0");
}

TEST_F(MonsterStatusTest, AStrangersNameIsAskedForAFewTimesAndThenMaintenanceShows) {
  Play("server maintenance on");
  UIMonsterStatus::Show(kStranger);
  // The name is requested three times before the error window takes over.
  Play("wait window ConnectionErrorWindow\nexpect requests /monster/getnickname 3");
}

TEST_F(MonsterStatusTest, ARefusedNicknameIsExplainedAndCanBeCorrected) {
  UIMonsterStatus::Show(MonsterModel::GetModel()->MonsterDic().Values().front());
  // Bartholomew has 11 letters, one over the limit of 10. Erasing 7 leaves Bart, which is
  // accepted.
  Play(R"(tap MonsterStatus/Rename
          tap EditMonsterNickname/Input
          type Bartholomew
          tap EditMonsterNickname/Ok
          expect contains CommonWindow/Message at most 10
          tap CommonWindow/Ok
          tap EditMonsterNickname/Input
          erase 7
          tap EditMonsterNickname/Ok
          wait closed EditMonsterNickname
          expect text MonsterStatus/Title Bart)");
}

TEST_F(MonsterStatusTest, ALateNameIsSentOnceThoughOkIsTappedAgainAsItsDialogCloses) {
  UIMonsterStatus::Show(MonsterModel::GetModel()->MonsterDic().Values().front());
  // The delay is set before Ok is tapped, so that it applies to this request.
  Play(R"(tap MonsterStatus/Rename
          tap EditMonsterNickname/Input
          type Bart
          server delay /monster/setnickname 1.5
          tap EditMonsterNickname/Ok)");
  // The button, its dialog and its place are looked up while the dialog is still open, for use as
  // it closes.
  const Node* ok = drive::FindActive("EditMonsterNickname/Ok").at(0);
  const auto* dialog = ok->GetInParents<UIEditMonsterNickname>();
  const Vec2 place = drive::ScreenRect(*ok).Center();
  // Answered, and no longer covered by the connecting window, but still on its way out.
  RunUntil([&] { return dialog->IsClosing() && Global<Input>().Raycast(place) == ok; });
  drive::Tap(m_play, place);
  // The pause outlasts the delay of 1.5, which gives a second request time to show up in the
  // count.
  Play(R"(wait closed EditMonsterNickname
          expect text MonsterStatus/Title Bart
          wait 2
          expect requests /monster/setnickname 1)");
}

}  // namespace
}  // namespace fk
