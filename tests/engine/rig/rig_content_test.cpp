/*
 * Loads the shipped rigs and checks what the game relies on in them: icons, animation names, and
 * the number and timing of events. The species come from the monster table, so a new row there is
 * tested without a change here, while the other rigs are listed by hand.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/archive.h"
#include "engine/rig/skeleton_data.h"

namespace fk {
namespace {

std::shared_ptr<Archive> OpenBundle(const std::string& name) {
  return Archive::OpenFile(Resources::DataFolder() / "bundles" / name);
}

std::vector<std::string> SpeciesModels() {
  std::vector<std::string> models;
  std::ifstream table(Resources::DataFolder() / "server/masters/monsters.tsv");
  for (std::string line; std::getline(table, line);) {
    // Rows that begin with a digit are species; headings and empty lines are passed over. The text
    // before the first tab becomes the model's name, so a row starting with 12 gives mon_12. The
    // cast is needed because isdigit is undefined for negative values.
    if (std::isdigit(static_cast<unsigned char>(line[0]))) models.push_back("mon_" + line.substr(0, line.find('\t')));
  }
  return models;
}

// A battle waits for the attack's event, and takes any event for it.
TEST(RigContent, EverySpeciesHasAnIconASilentIdleAndAnAttackWithOneEvent) {
  const std::shared_ptr<Atlas> icons = OpenBundle("icon_monster")->Load<Atlas>("MonsterIcons");
  ASSERT_TRUE(icons);
  // Without this check an unreadable table would give no species, and the loop would pass without
  // testing one.
  ASSERT_FALSE(SpeciesModels().empty());
  for (const std::string& model : SpeciesModels()) {
    SCOPED_TRACE(model);
    EXPECT_TRUE(icons->Find(model));
    for (const char* size : {"_256", "_1024"}) {
      const SkeletonDataPtr rig = OpenBundle(model + size)->Load<SkeletonData>(model + "_SkeletonData");
      ASSERT_TRUE(rig && rig->FindAnimation("idle") && rig->FindAnimation("attack"));
      EXPECT_EQ(rig->FindAnimation("idle")->events.size(), 0u);
      EXPECT_EQ(rig->FindAnimation("attack")->events.size(), 1u);
    }
  }
}

TEST(RigContent, TheOtherRigsHaveTheAnimationsThatTheGamePlays) {
  const struct {
    std::string bundle, rig;
    std::vector<std::string> animations;
  } rigs[] = {
      {"", "rigs/runner", {"run"}},
      {"treasure_box_256", "Treasurebox", {"stay", "get", "easy_open"}},
      {"treasure_box_512", "Treasurebox", {"open"}},
      {"treasure_box_light", "Treasurebox_light", {"roop"}},
      {"egg_256", "egg", {"stay", "easy_open"}},
      {"egg_512", "egg", {"open"}},
      {"movement", "movement", {"animation"}},
      {"level_up", "Levelup", {"start"}},
      {"route_circle", "route_circle", {"start", "stay", "loop_chain"}},
      {"come_home", "back_home", {"start"}},
  };
  for (const auto& [bundle, name, animations] : rigs) {
    const std::string asset = name + "_SkeletonData";
    // An empty bundle name means that the rig is loaded from the resources and not from an
    // archive.
    const SkeletonDataPtr rig =
        bundle.empty() ? Resources::Load<SkeletonData>(asset) : OpenBundle(bundle)->Load<SkeletonData>(asset);
    ASSERT_TRUE(rig) << name;
    for (const std::string& animation : animations) EXPECT_TRUE(rig->FindAnimation(animation)) << name << animation;
  }
}

TEST(RigContent, AMonsterGoingHomeHasTimeToShrinkAfterTheEvent) {
  const SkeletonDataPtr rig = OpenBundle("come_home")->Load<SkeletonData>("back_home_SkeletonData");
  ASSERT_TRUE(rig && rig->FindAnimation("start"));
  const RigAnimation& start = *rig->FindAnimation("start");
  // Exactly one event, as the next line reads the first. An event at 0.4 would need a duration of
  // at least 1.2.
  ASSERT_EQ(start.events.size(), 1u);
  EXPECT_GE(start.duration - start.events[0].time, 0.8f);
}

}  // namespace
}  // namespace fk
