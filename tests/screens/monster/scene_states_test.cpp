/*
 * Checks how the monster and effect scenes open from a record left in the DeliveryDataManager
 * under the scene's key. The record must be set before the scene changes, as the scene reads it on
 * entry. A record that is used is gone afterwards, so the next entry falls back to the default.
 */
#include "tests/screens/monster/monster_scene_test.h"
#include "ui/framework/windows/delivery_data_manager.h"

namespace fk {
namespace {

constexpr auto kMonsterKey = DeliveryDataManager::DeliveryKey::MonsterSceneState;
constexpr auto kEffectKey = DeliveryDataManager::DeliveryKey::EffectSceneState;

class SceneStateTest : public MonsterSceneTest {
 protected:
  void Change(const char* scene) {
    GameStateMgr::instance()->ChangeScene(scene);
    Play(std::string("wait scene ") + scene);
  }
  // A lookup finds only a record of the type asked for, so both types are tried under the key.
  static bool Holds(DeliveryDataManager::DeliveryKey key) {
    const auto* delivery = DeliveryDataManager::instance();
    return delivery->GetDeliveryData<MonsterSceneDeliveryData>(key) ||
           delivery->GetDeliveryData<EffectSceneDeliveryData>(key);
  }
};

// A record is taken once; one of another type is left where it is.
TEST_F(SceneStateTest, TheMonsterSceneOpensWhatItWasHandedOnce) {
  SignIn();
  DeliveryDataManager::instance()->SetDeliveryData(kMonsterKey,
                                                   MonsterSceneDeliveryData{ResourceId::SellMonsterSelectWindow});
  Change(Define::Scene::MONSTER);
  Play("wait window SellMonsterSelectWindow\nexpect count MonsterMenuWindow 0\nwait node Header\nwait node Footer");
  EXPECT_FALSE(Holds(kMonsterKey));

  // The record was used up, so this entry opens the menu again.
  Change(Define::Scene::MONSTER);
  Play("wait window MonsterMenuWindow\nexpect count SellMonsterSelectWindow 0");

  // An effect record under the monster key is ignored, and stays there.
  DeliveryDataManager::instance()->SetDeliveryData(kMonsterKey, EffectSceneDeliveryData{});
  Change(Define::Scene::MONSTER);
  Play("wait window MonsterMenuWindow");
  EXPECT_TRUE(Holds(kMonsterKey));
}

TEST_F(SceneStateTest, TheEffectSceneShowsWhatItsRecordAsksFor) {
  SignIn();
  // Without a record the scene opens bare: no header, footer or menu.
  Change(Define::Scene::EFFECT);
  Play("wait 0.5\nexpect count Header 0\nexpect count Footer 0\nexpect count MonsterMenuWindow 0");

  DeliveryDataManager::instance()->SetDeliveryData(
      kEffectKey, EffectSceneDeliveryData{.firstOpenWindow = ResourceId::MonsterMenuWindow,
                                          .viewHeader = true,
                                          .viewFooter = true,
                                          .hideBackground = false});
  Change(Define::Scene::EFFECT);
  Play("wait window MonsterMenuWindow\nexpect count Header 1\nexpect count Footer 1\nexpect count UIRoot/Background 1");
  EXPECT_FALSE(Holds(kEffectKey));

  // Only the window is named, so the record's defaults decide the rest, and they leave out the
  // header and the background.
  DeliveryDataManager::instance()->SetDeliveryData(
      kEffectKey, EffectSceneDeliveryData{.firstOpenWindow = ResourceId::MonsterMenuWindow});
  Change(Define::Scene::EFFECT);
  Play("wait window MonsterMenuWindow\nexpect count Header 0\nexpect count UIRoot/Background 0");
}

}  // namespace
}  // namespace fk
