#pragma once

#include <map>
#include <string>

#include "app/core/define.h"
#include "app/core/singleton.h"
#include "field/presentation/effects/effect_pool.h"
#include "field/presentation/effects/rig_effect.h"

namespace fk {

// Plays the field's effects by kind, each kind from its own pool and in its own panel. Positions are local to the
// manager's node. Playing a kind that was never registered is logged, calls nothing and gives nothing.
class EffectMgr : public MonoSceneSingleton<EffectMgr> {
  FK_TYPE(EffectMgr);

 public:
  // As a duration: the caller gives the effect back.
  static constexpr float kUntilReturned = -1;

  // A kind keeps its first registration.
  void InitPrefabEffect(std::string panelName, Define::Effect::Prefab kind, TemplatePtr prefab, int depth,
                        const std::string& sortLayerName, int sortOrder);
  void InitRigEffect(std::string panelName, Define::Effect::Rig kind, SkeletonDataPtr data, int depth,
                     const std::string& sortLayerName);
  Node* CreatePanel(std::string panelName, int depth, const std::string& sortLayer, int sortOrder);

  // In all three, onPlay runs inside the call, when the effect is placed but not yet active.
  GenericEffect* PlayPrefab(Define::Effect::Prefab kind, Vec2 pos, float duration,
                            Callback<void(GenericEffect*)> onPlay = {});
  // The effect goes back by itself, just after onFinish.
  Effect* PlayShuriken(Define::Effect::Prefab kind, Vec2 pos, Callback<void(Effect*)> onPlay = {},
                       Callback<void(Effect*)> onFinish = {});
  RigEffect* PlayRig(Define::Effect::Rig kind, std::string_view animName, Vec2 pos, bool isLoop, bool isReturnAfterPlay,
                     Callback<void(RigEffect*)> onPlay = {});

  // A missing effect, and one that is back already, are ignored.
  void Return(Define::Effect::Rig kind, Effect* effect) { Return(EnumName(kind), effect); }
  void Return(Define::Effect::Prefab kind, Effect* effect) { Return(EnumName(kind), effect); }
  void Return(const std::string& effectName, Effect* effect);

 private:
  void OnCreate() override;
  EffectPool* FindPool(const std::string& effectName);
  template <class T>
  T* Rent(const std::string& effectName, Vec2 pos);
  Routine ReturnAfter(float seconds, Define::Effect::Prefab kind, Ref<Effect> effect);

  std::map<std::string, EffectPool> m_poolDict;
  TemplatePtr m_rigEffectTemplate;
};

}  // namespace fk
