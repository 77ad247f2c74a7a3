/*
 * Keeps one pool per effect kind in a map keyed by the kind's name and plays effects out of it. A
 * kind must be registered by one of the Init methods before it is played. Each play method rents
 * an inactive instance, places it, lets onPlay prepare it and only then activates it. Effects go
 * back through Return, by a timer, at the end of their particles or at the end of a rig animation,
 * depending on the method.
 */
#include "field/presentation/effects/effect_mgr.h"

#include "app/core/logger.h"
#include "app/widgets/node_extensions.h"
#include "engine/api.h"

namespace fk {

FK_COMPONENT(EffectMgr, Component) {}

// Pools copy this pointer when a rig kind is registered, so it has to be loaded before
// InitRigEffect is called.
void EffectMgr::OnCreate() { m_rigEffectTemplate = Resources::Load<Template>("RigEffect"); }

Node* EffectMgr::CreatePanel(std::string panelName, int depth, const std::string& sortLayer, int sortOrder) {
  Node* node = Node::Create(std::move(panelName), GetNode());
  Panel* panel = node->Add<Panel>();
  panel->SetDepth(depth);
  panel->SetSortingLayer(sortLayer);
  panel->SetSortingOrder(sortOrder);
  return node;
}

void EffectMgr::InitPrefabEffect(std::string panelName, Define::Effect::Prefab kind, TemplatePtr prefab, int depth,
                                 const std::string& sortLayerName, int sortOrder) {
  const std::string key = EnumName(kind);
  // Checked before CreatePanel runs, since a repeated registration would otherwise leave an extra,
  // unused panel node under the manager.
  if (m_poolDict.contains(key)) return;
  m_poolDict.try_emplace(key, CreatePanel(std::move(panelName), depth, sortLayerName, sortOrder), std::move(prefab));
}

void EffectMgr::InitRigEffect(std::string panelName, Define::Effect::Rig kind, SkeletonDataPtr data, int depth,
                              const std::string& sortLayerName) {
  const std::string key = EnumName(kind);
  if (m_poolDict.contains(key)) return;
  Node* panel = CreatePanel(std::move(panelName), depth, sortLayerName, 0);
  // Rig kinds share one template and differ in the skeleton data, which is why Init runs again
  // before each rent. The reference stays good because std::map does not move its elements; the
  // pool pointer captured in PlayOnce relies on that too.
  EffectPool& pool = m_poolDict.try_emplace(key, panel, m_rigEffectTemplate).first->second;
  // An instance has a panel of its own, so the depth becomes its sorting order once, when it is
  // created.
  pool.onCreateInstance = Unowned([depth](Effect* effect) { effect->GetNode()->Get<Panel>()->SetSortingOrder(depth); });
  pool.onBeforeRent = Unowned([data](Effect* effect) { effect->GetNode()->Get<RigEffect>()->Init(data); });
}

EffectPool* EffectMgr::FindPool(const std::string& effectName) {
  const auto found = m_poolDict.find(effectName);
  if (found != m_poolDict.end()) return &found->second;
  Logger::Error("The effect " + effectName + " is not registered");
  return nullptr;
}

template <class T>
T* EffectMgr::Rent(const std::string& effectName, Vec2 pos) {
  EffectPool* pool = FindPool(effectName);
  Effect* effect = pool ? pool->Rent() : nullptr;
  if (!effect) return nullptr;
  effect->SetPosition(pos, true);
  return MonoExtensions::GetSafeComponent<T>(effect->GetNode());
}

GenericEffect* EffectMgr::PlayPrefab(Define::Effect::Prefab kind, Vec2 pos, float duration,
                                     Callback<void(GenericEffect*)> onPlay) {
  auto* effect = Rent<GenericEffect>(EnumName(kind), pos);
  if (!effect) return nullptr;
  onPlay(effect);
  effect->GetNode()->SetActive(true);
  // The timer belongs to the rental. If the effect is given back early, the timer ends with it and
  // cannot take the instance away from its next user. A negative duration such as kUntilReturned
  // starts no timer.
  if (duration >= 0) Dispatcher::Start(effect->Rental(), ReturnAfter(duration, kind, effect));
  return effect;
}

Routine EffectMgr::ReturnAfter(float seconds, Define::Effect::Prefab kind, Ref<Effect> effect) {
  co_await WaitFrameTime(seconds);
  if (effect) Return(kind, effect);
}

Effect* EffectMgr::PlayShuriken(Define::Effect::Prefab kind, Vec2 pos, Callback<void(Effect*)> onPlay,
                                Callback<void(Effect*)> onFinish) {
  const std::string key = EnumName(kind);
  auto* effect = Rent<GenericEffect>(key, pos);
  if (!effect) return nullptr;
  // Subscribed before PlayOnce adds the return to the pool, so the caller's callback still sees
  // the effect in place.
  effect->OnFinish += std::move(onFinish);
  onPlay(effect);
  m_poolDict.at(key).PlayOnce(effect);
  return effect;
}

RigEffect* EffectMgr::PlayRig(Define::Effect::Rig kind, std::string_view animName, Vec2 pos, bool isLoop,
                              bool isReturnAfterPlay, Callback<void(RigEffect*)> onPlay) {
  auto* effect = Rent<RigEffect>(EnumName(kind), pos);
  if (!effect) return nullptr;
  effect->ResetCallbacks();
  // A loop completes at the end of each pass, so a looping effect is left for the caller to
  // return.
  if (!isLoop && isReturnAfterPlay) effect->OnDone(Bind(this, [this, kind](RigEffect* done) { Return(kind, done); }));
  onPlay(effect);
  effect->Play(animName, isLoop);
  return effect;
}

void EffectMgr::Return(const std::string& effectName, Effect* effect) {
  // A null effect skips the lookup, so it is not logged as an unregistered name.
  if (EffectPool* pool = effect ? FindPool(effectName) : nullptr) pool->Return(effect);
}

}  // namespace fk
