#include "field/presentation/effects/effect_pool.h"

#include "app/widgets/node_extensions.h"

namespace fk {

void EffectPool::Return(Effect* effect) {
  if (effect) ObjectPool::Return(effect->Pooled());
}

// The pool lives as long as the node above its instances, so a rental never outlasts it.
void EffectPool::PlayOnce(GenericEffect* effect) {
  effect->OnFinish += Bind(effect->Rental(), [this](Effect* finished) { Return(finished); });
  effect->GetNode()->SetActive(true);
  effect->PlayShuriken();
}

Effect* EffectPool::CreateInstance() {
  Node* node = m_effectPrefab ? m_effectPrefab->Instantiate(m_parent) : nullptr;
  if (!node) return nullptr;
  node->SetActive(false);
  Effect* effect = MonoExtensions::GetSafeComponent<Effect>(node);
  if (effect) {
    onCreateInstance(effect);
  } else {
    node->Destroy();
  }
  return effect;
}

void EffectPool::OnBeforeReturn(Effect* effect) {
  effect->m_rental.Renew();
  effect->GetNode()->SetActive(false);
  onBeforeReturn(effect);
}

}  // namespace fk
