/*
 * Uses a recovery item from the field's item window on a monster that the fixture has left with 1
 * hp on the server. SetUp hurts the monster first, then lets a derived fixture prepare, and only
 * then opens the window. The tests cover a heal, a use that the server refuses, and a heal whose
 * effect cannot be loaded.
 */
#include "app/bundles/asset_bundle_manager.h"
#include "engine/assets/bundle_cache.h"
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "model/monster/monster_model.h"
#include "server/state/world.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

// The field's item window, with one badly hurt monster in the box.
class ItemUseTest : public FieldTest {
 protected:
  void SetUp() override {
    Enter();
    server::World& world = m_play.Server().GetWorld();
    m_hurtId = world.Transact([&] {
      server::Monster monster = world.monsters.OwnedBy(SelfId()).at(0);
      monster.hp = 1;
      world.monsters.Save(monster);
      return monster.id;
    });
    BeforeOpening();
    Play("tap FieldMonsterBox/Recovery\ntap UseItemListWindow/Row0\nwait window UseItemWindow");
  }

  // Runs after the field is entered but before the item window opens, the last chance to change
  // what that window will load.
  virtual void BeforeOpening() {}

  static int ItemsLeft() {
    return ItemModel::GetModel()->GetItemInfo(ItemModel::GetModel()->SelectedUseItemMasterId())->Num;
  }
  static int Shown(const char* path) { return std::stoi(drive::TextOf(*drive::FindActive(path).at(0))); }

  int m_hurtId = 0;
};

TEST_F(ItemUseTest, AHealedMonsterShowsItsNewHp) {
  // Only the hurt monster is offered, so there is no second icon.
  Play("expect count UseItemWindow/Icon1 0");
  const int items = ItemsLeft();
  const int hp = Shown("UseItemWindow/Icon0/Param");
  Play("tap UseItemWindow/Icon0\nwait node UseItemWindow/Icon0/Crosses");
  EXPECT_EQ(Shown("UseItemWindow/Count"), items - 1);
  EXPECT_GT(Shown("UseItemWindow/Icon0/Param"), hp + 10);
  EXPECT_EQ(Shown("UseItemWindow/Icon0/Param"), MonsterModel::GetModel()->GetMonsterInfo(m_hurtId)->CurrentHp());
  Play("wait gone UseItemWindow/Icon0/Crosses");
}

TEST_F(ItemUseTest, ARefusedUseIsSilentAndOnlyTheBackButtonReturnsToTheItems) {
  const int items = ItemsLeft();
  // After the refusal the window stays open. Back leads to the item list, while Close leaves no
  // list behind.
  Play(R"(server refuse /item/use 50004
          tap UseItemWindow/Icon0
          expect requests /item/use 1
          tap UseItemWindow/Back
          tap UseItemListWindow/Row0
          tap UseItemWindow/Close
          wait closed UseItemWindow
          tap FieldMonsterBox/List
          wait window MonsterList
          expect count UseItemListWindow 0)");
  EXPECT_EQ(ItemsLeft(), items);
}

// The heal effect's bundle cannot be fetched, so the window has no effect to play.
class ItemUseWithoutEffectTest : public ItemUseTest {
 protected:
  void BeforeOpening() override {
    static constexpr char kEffect[] = "eff_icon_heal";
    m_play.AllowError("Failed downloading bundle eff_icon_heal");
    // A cached copy would be used without any download, so it has to go for the failure to happen.
    std::filesystem::remove(BundleCache::Folder() / (std::string(kEffect) + ".zip"));
    AssetBundleManager::overrideBaseDownloadingURL().push_back(Unowned([](const std::string& bundle) {
      // Only this bundle is sent to an address that has nothing; for others the empty answer keeps
      // the usual one.
      return bundle == kEffect ? std::optional<std::string>(AssetBundleManager::BaseDownloadingURL() + "gone/")
                               : std::nullopt;
    }));
  }
};

TEST_F(ItemUseWithoutEffectTest, AHealStillShowsItsNewHp) {
  const int hp = Shown("UseItemWindow/Icon0/Param");
  Play("tap UseItemWindow/Icon0");
  // There are no crosses to wait for here, so the test watches the number itself.
  RunUntil([&] { return Shown("UseItemWindow/Icon0/Param") > hp + 10; });
  Play("expect count UseItemWindow/Icon0/Crosses 0");
}

}  // namespace
}  // namespace fk
