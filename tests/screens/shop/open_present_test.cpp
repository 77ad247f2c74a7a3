#include "app/bundles/asset_bundle_manager.h"
#include "screens/shop/present/ui_multiple_open_present.h"
#include "screens/shop/present/ui_open_present.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

constexpr int kCoins = 1, kSeedling = 606, kEggMonster = 1400021;

class OpenPresentTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }

  // Neither window has an id of its own: they are made from their templates.
  template <class T>
  T* Create(const std::string& name) {
    std::optional<TemplatePtr> loaded;
    AssetBundleManager::LoadAsset<Template>("ui_present", name,
                                            Unowned([&loaded](TemplatePtr found) { loaded = std::move(found); }));
    RunUntil([&] { return loaded.has_value(); });
    return (*loaded)->Instantiate<T>();
  }

  static ReceivePresentInfo Item(ApiDefine::PresentKind kind, int id, int num) {
    ReceivePresentInfo info{.Type = ApiDefine::PresentType::Item, .Kind = kind, .PresentId = id, .Num = num};
    info.ItemData = ItemMasterModel::GetModel()->GetItemData(id);
    info.Name = info.ItemData->Name;
    return info;
  }
  static ReceivePresentInfo Hatching(std::shared_ptr<MonsterData> monster) {
    ReceivePresentInfo info{.Type = ApiDefine::PresentType::Monster, .Kind = ApiDefine::PresentKind::Egg, .Num = 1};
    info.Name = monster ? monster->Name : "Not Exist Monster";
    info.MonsterData = std::move(monster);
    return info;
  }

  int m_finished = 0;
};

TEST_F(OpenPresentTest, ATreasureBoxOpensOnItsContentsAndOkClosesOnce) {
  auto* window = Create<UIOpenPresent>("OpenPresent");
  window->Open(Item(ApiDefine::PresentKind::TreasureBox, kSeedling, 3), Unowned([this] { ++m_finished; }));
  Play("wait node OpenPresent/Treasure\n expect count OpenPresent/Egg 0");
  RunUntil([&] { return window->CurrentState() == UIOpenPresent::AnimationState::Result; });
  Play(R"(expect contains OpenPresent/Treasure/Name x 3
          expect count OpenPresent/Skip 0
          wait node OpenPresent/Treasure/IconRoot/Icon
          tap OpenPresent/Ok
          wait gone OpenPresent/Ok)");
  RunUntil([&] { return window->IsClosed(); });
  EXPECT_EQ(m_finished, 1);
}

TEST_F(OpenPresentTest, AnEggHatchesIntoItsMonsterOrIntoNothingShown) {
  auto* window = Create<UIOpenPresent>("OpenPresent");
  for (const bool hasMonster : {true, false}) {
    const auto monster = hasMonster ? MonsterMasterModel::GetModel()->GetData(kEggMonster) : nullptr;
    window->Open(Hatching(monster), {});
    RunUntil([&] { return window->CurrentState() == UIOpenPresent::AnimationState::Result; });
    Play(std::string("expect text OpenPresent/Egg/Name ") + (hasMonster ? monster->Name : "Not Exist Monster"));
    EXPECT_EQ(drive::FindActive("OpenPresent/Egg/Monster/Rig").size(), hasMonster ? 1u : 0u);
    EXPECT_TRUE(drive::FindActive("OpenPresent/Egg/EggModel/Rig").empty());
    Play("tap OpenPresent/Ok");
    RunUntil([&] { return window->IsClosed(); });
  }
}

TEST_F(OpenPresentTest, SkipClosesBeforeTheOpeningEnds) {
  auto* window = Create<UIOpenPresent>("OpenPresent");
  window->Open(Item(ApiDefine::PresentKind::TreasureBox, kCoins, 300), Unowned([this] { ++m_finished; }));
  Play("tap OpenPresent/Skip");
  RunUntil([&] { return window->IsClosed(); });
  EXPECT_NE(window->CurrentState(), UIOpenPresent::AnimationState::Result);
  EXPECT_EQ(m_finished, 1);
}

// Plain presents have nothing to open; pooled items of an earlier opening neither show nor play.
TEST_F(OpenPresentTest, TheGridOpensOnlyTreasureBoxesAndEggs) {
  auto* window = Create<UIMultipleOpenPresent>("MultipleOpenPresent");
  using enum ApiDefine::PresentKind;
  const auto monster = MonsterMasterModel::GetModel()->GetData(kEggMonster);
  window->Open({Item(TreasureBox, kSeedling, 2), Item(Present, kCoins, 5), Hatching(monster)}, {});
  Play(R"(expect count MultipleOpenPresent/Grid/MultipleOpenPresentItem 2
          wait node MultipleOpenPresent/Tap
          expect count MultipleOpenPresent/MultipleOpenPresentItem/IconRoot 2
          expect count MultipleOpenPresent/MultipleOpenPresentItem/Model/Rig 2
          expect text MultipleOpenPresent/MultipleOpenPresentItem#1/IconRoot/Count x2
          expect count MultipleOpenPresent/Skip 0
          tap MultipleOpenPresent/Tap
          wait gone MultipleOpenPresent/Tap)");
  RunUntil([&] { return window->IsClosed(); });

  window->Open({Item(TreasureBox, kCoins, 7)}, {});
  Play(R"(wait node MultipleOpenPresent/Tap
          expect count MultipleOpenPresent/Grid/MultipleOpenPresentItem 1
          expect count MultipleOpenPresent/MultipleOpenPresentItem/Model/Rig 1
          expect text MultipleOpenPresent/MultipleOpenPresentItem/IconRoot/Count x7)");
}

}  // namespace
}  // namespace fk
