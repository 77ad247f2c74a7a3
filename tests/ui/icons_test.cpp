/*
 * Tests the monster and item icons and the rig model view, made straight from their template
 * pieces without a window around them. Pictures and models load over several frames, so a test
 * sets the data, lets time pass through Play or RunUntil, and then reads the nodes. Much of it is
 * about reuse: an icon or view that is given new data must show the latest and keep nothing of the
 * old.
 */
#include "net/client/server_timer.h"
#include "tests/support/game_test.h"
#include "ui/framework/icons/ui_field_monster_box_icon.h"
#include "ui/framework/icons/ui_monster_list_icon.h"
#include "ui/framework/rig/ui_rig_model_view.h"

namespace fk {
namespace {

using SortType = SortConfig::SortType;

constexpr int kEmberkit = 1100011, kOtherSpecies = 1200011;

class IconsTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }

  template <class T>
  static T* Make(const std::string& piece) {
    // The name goes into the XML as it is, so it must not contain a quote or other markup.
    return Template::Parse("<use piece='" + piece + "'/>")->Instantiate<T>();
  }
  static std::shared_ptr<MonsterData> Species(int id) { return MonsterMasterModel::GetModel()->GetData(id); }
  // Sets no current HP, and the list icon then shows it as full, 120/120.
  static MonsterModelInfoPtr Monster() {
    auto monster = std::make_shared<MonsterModelInfo>();
    monster->MasterId = kEmberkit;
    monster->BoxFlag = true;
    monster->Level = 5;
    monster->MaxHp = 120;
    return monster;
  }
};

TEST_F(IconsTest, AnIconShowsItsLatestPictureOrNone) {
  auto* icon = Make<UIIcon>("icon");
  icon->SetIcon(ItemMasterModel::GetModel()->GetItemData(101));
  // Replaces the item before its picture can be shown. The second of waiting below gives that
  // picture time to arrive late, and it must not take the place of the monster's.
  icon->SetIcon(Species(kEmberkit));
  Play("wait node IconPicture\nwait 1");
  EXPECT_EQ(icon->IconSprite()->Data()->name, "mon_1100011");
  EXPECT_EQ(icon->GetNode()->Find("IconBack")->Get<Sprite>()->SpriteName(), "bg_monster_1");
  // A pooled icon given another monster of the same atlas shows it in the same frame, never the one before.
  icon->SetIcon(Species(kOtherSpecies));
  EXPECT_EQ(icon->IconSprite()->Data()->name, "mon_1200011");
  Play("expect count IconPicture 1");

  // SetIcon without an argument loads again from the icon's own data, so the unknown atlas makes
  // this load fail, and the old picture must go instead of staying.
  icon->IconData()->AssetName = "NoSuchAtlas";
  icon->SetIcon();
  Play("allow error NoSuchAtlas\nwait gone IconPicture");
  icon->SetIconByIconId(1);
  Play("wait node IconPicture\nexpect count IconType 0");
  icon->SetSize(100, 50);
  // The height comes first: 100, 50 gives a scale of 50/131, about 0.38, across and 100/131, about
  // 0.76, down.
  EXPECT_EQ(icon->GetNode()->Scale(), Vec2(50, 100) / 131.f);
}

TEST_F(IconsTest, AListIconShowsTheValueThatTheListIsSortedBy) {
  auto* icon = Make<UIMonsterListIcon>("monster_list_icon");
  const auto* label = icon->GetNode()->Find("Param")->Get<Label>();
  const MonsterModelInfoPtr monster = Monster();
  // One icon goes through the three sorts, so the HP text must be cleared when the sort has no
  // value to show.
  for (const auto& [sort, text] :
       {std::pair(SortType::Level, "Lv.5"), {SortType::Hp, "120/120"}, {SortType::Type, ""}}) {
    icon->SetIcon(monster, sort);
    EXPECT_EQ(label->Text(), text);
    EXPECT_EQ(label->IsActiveAndEnabled(), sort != SortType::Type);
  }
  monster->Level = monster->Master()->MaxLevel;
  monster->BoxFlag = false;
  icon->SetIcon(monster, SortType::Level);
  // At the highest level the text gets a colour. The number itself comes from the content, so just
  // the start is compared.
  EXPECT_THAT(label->Text(), testing::StartsWith("[FF7897]Lv."));
  Play("wait node InBattle\nwait node Unplayable");
}

TEST_F(IconsTest, ABoxIconCountsDownUntilItsMonsterCanBePlaced) {
  const MonsterModelInfoPtr monster = Monster();
  // With 62 seconds left the text counts in hours and minutes, 00:01, and below one minute it
  // changes to seconds. Both forms are seen within a few seconds, and the limit of 70 below leaves
  // room for the 59 that remain.
  monster->HpRecoveryTime = ServerTimer::Now() + 62;
  Make<UIFieldMonsterBoxIcon>("field_box_icon")->SetIcon(monster, 2);
  Play("wait node Unplayable\nexpect text Countdown あと00:01\nexpect text Countdown あと59秒");
  Play("wait gone Recovering 70\nwait node Icon");
}

// A list that is refreshed gives each icon its monster again, as the field's box does after every battle.
TEST_F(IconsTest, ABoxIconGivenItsMonsterAgainKeepsItsPictureAndShowsWhatChanged) {
  const MonsterModelInfoPtr monster = Monster();
  auto* icon = Make<UIFieldMonsterBoxIcon>("field_box_icon");
  icon->SetIcon(monster, 2);
  Play("wait node Icon/IconPicture");
  // Kept across the next SetIcon to show that the same picture node stays active and is not made
  // anew.
  const Sprite* picture = icon->GetNode()->Find("Icon/IconPicture")->Get<Sprite>();

  monster->BoxFlag = false;
  monster->HpForField = 40;
  icon->SetIcon(monster, 2);
  EXPECT_TRUE(picture->GetNode()->IsActiveSelf());
  EXPECT_EQ(icon->GetNode()->Find("Param")->Get<Label>()->Text(), "40");
  Play("wait node InBattle\nwait node Unplayable/IconPicture");

  monster->MasterId = kOtherSpecies;
  icon->SetIcon(monster, 2);
  // Read without a frame in between, so the new species must replace the old picture at once.
  EXPECT_EQ(picture->Data()->name, "mon_1200011");
}

TEST_F(IconsTest, AModelViewShowsTheLatestSpeciesOnAStageThatLivesAsLongAsIt) {
  auto* first = Make<UIRigModelView>("model_view");
  auto* second = Make<UIRigModelView>("model_view");
  first->SetMonsterModel(kEmberkit);
  RunUntil([&] { return first->RigModel()->IsInit(); });
  // The species that is asked for last is the one that needs no download.
  second->SetMonsterModel(kOtherSpecies);
  second->SetMonsterModel(kEmberkit);
  // Leaves time for the download of the first species to finish, which must not replace the one
  // asked for last.
  Play("wait 2");
  // Both views show the same species, so they are expected to share one set of skeleton data.
  EXPECT_EQ(second->RigModel()->skeletonAnimation->Data(), first->RigModel()->skeletonAnimation->Data());

  // The stage is the parent of the model's node and carries the camera. A Ref turns empty when the
  // node is destroyed, which the last line depends on.
  const Ref<Node> stage = second->RigModel()->GetNode()->Parent();
  second->CreateRenderTexture(UIRigModelView::RenderQuality::Size_64x64);
  EXPECT_EQ(stage->Get<Camera>()->TargetTexture()->Width(), 64);
  second->ReleaseRenderTarget();
  EXPECT_FALSE(stage->Get<Camera>()->TargetTexture());
  second->CreateRenderTexture(UIRigModelView::RenderQuality::Size_128x128);
  const TexturePtr& shown = second->GetNode()->Get<TextureView>()->GetTexture();
  // Asserted first, because two empty pointers would also pass the comparison below.
  ASSERT_TRUE(shown);
  EXPECT_EQ(stage->Get<Camera>()->TargetTexture(), shown);
  first->GetNode()->Destroy();
  EXPECT_EQ(stage->Position().x, 0);
  // The stage follows its view: hidden when the view is turned off, and destroyed with it.
  second->GetNode()->SetActive(false);
  EXPECT_FALSE(stage->IsActiveSelf());
  second->GetNode()->Destroy();
  EXPECT_FALSE(stage);
}

}  // namespace
}  // namespace fk
