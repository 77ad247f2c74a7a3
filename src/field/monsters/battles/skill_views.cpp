/*
 * Turns a skill id into a view through a table of id ranges, and plays the effects and sounds
 * which that view holds. A view is data set by its constructor. The Play overloads read it, take
 * NONE as absent and report whether anything was started, so that a caller can fall back on the
 * normal effect or sound.
 */
#include "field/monsters/battles/skill_views.h"

#include "app/audio/audio_manager.h"
#include "app/core/logger.h"
#include "field/presentation/effects/effect_mgr.h"

namespace fk {
namespace {

using Prefab = SkillViewBase::Prefab;

template <class View>
std::unique_ptr<const SkillViewBase> Make() {
  return std::make_unique<View>();
}

// The skills of one kind differ only in strength.
struct SkillKind {
  int firstId, lastId;
  std::unique_ptr<const SkillViewBase> (*makeView)();
};

// Both ends of a range are included and no two ranges overlap: id 8 lies in 7 to 9 and makes a
// CounterSkillView. An id outside 1 to 20 matches no row, which ends in an error and null.
constexpr SkillKind kSkillKinds[] = {
    {1, 3, Make<AtkUpSkillView>},        {4, 4, Make<GatherFireAtkUpView>},  {5, 5, Make<GatherWaterAtkUpView>},
    {6, 6, Make<GatherWoodAtkUpView>},   {7, 9, Make<CounterSkillView>},     {10, 10, Make<DoubleAtkSkillView>},
    {11, 13, Make<DefUpSkillView>},      {14, 15, Make<DamageCutSkillView>}, {16, 16, Make<MigawariSkillView>},
    {17, 19, Make<OneHitKillSkillView>}, {20, 20, Make<MichizureSkillView>},
};

}  // namespace

std::unique_ptr<const SkillViewBase> SkillViewBase::GenerateSkillView(int skillId) {
  for (const SkillKind& kind : kSkillKinds) {
    if (skillId >= kind.firstId && skillId <= kind.lastId) return kind.makeView();
  }
  Logger::Error(fmt::format("SkillView of type: {} not found!", skillId));
  return nullptr;
}

void SkillViewBase::MakeDeadly() {
  customDamageEffect = Prefab::SKULL;
  customAttackSound = Define::Sound::CriticalAttack;
  customHitSound = Define::Sound::CriticalDamage;
}

void SkillViewBase::PlaySkillActivation(Vec2 position, Action onFinish) const {
  // All callbacks share one counter through the pointer, however often they are copied. With two
  // activation effects it goes from 2 to 1 to 0, and onFinish runs at the second end.
  const auto countDown = Unowned([playing = std::make_shared<size_t>(activationEffects.size()), onFinish](Effect*) {
    if (--*playing == 0) onFinish();
  });
  for (const Prefab kind : activationEffects) EffectMgr::instance()->PlayShuriken(kind, position, {}, countDown);
  PlayBaseEffects(position);
  Play(activationSound);
}

void SkillViewBase::PlayBaseEffects(Vec2 position) {
  Play(Prefab::SKILL_ACTIVATED_BACK, position);
  Play(Prefab::SKILL_ACTIVATED_FRONT, position);
}

bool SkillViewBase::Play(Prefab kind, Vec2 position) {
  if (kind == Prefab::NONE) return false;
  EffectMgr::instance()->PlayShuriken(kind, position);
  return true;
}

bool SkillViewBase::Play(Define::Sound sound) {
  if (sound == Define::Sound::None) return false;
  AudioManager::Play(sound);
  return true;
}

}  // namespace fk
