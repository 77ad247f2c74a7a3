#pragma once

#include "engine/reactive/object_pool.h"
#include "engine/scene/template.h"
#include "field/presentation/effects/effect.h"

namespace fk {

// The instances of one effect template. A rented one is still inactive, and keeps the template's scale.
class EffectPool : public ObjectPool<Effect> {
 public:
  EffectPool(Node* parent, TemplatePtr effectPrefab) : m_parent(parent), m_effectPrefab(std::move(effectPrefab)) {}

  // Takes any of the instance's effect components.
  void Return(Effect* effect);
  // Activates a rented effect, and takes it back when it has finished.
  void PlayOnce(GenericEffect* effect);

  Callback<void(Effect*)> onCreateInstance;
  Callback<void(Effect*)> onBeforeRent;
  Callback<void(Effect*)> onBeforeReturn;

 private:
  Effect* CreateInstance() override;
  void OnBeforeRent(Effect* effect) override { onBeforeRent(effect); }
  void OnBeforeReturn(Effect* effect) override;

  Ref<Node> m_parent;
  TemplatePtr m_effectPrefab;
};

}  // namespace fk
