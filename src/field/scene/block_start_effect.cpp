/*
 * Sets one of two animator triggers, by whether the block was cleared before. Both sound handlers
 * lead to the same field entry sound.
 */
#include "field/scene/block_start_effect.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/api.h"

namespace fk {

FK_COMPONENT(BlockStartEffect, Component) { FK_HANDLERS(OnPlayDefaultSe, OnPlayClearSe); }

void BlockStartEffect::Play(bool isClearedBefore) {
  GetNode()->Get<Animator>()->SetTrigger(isClearedBefore ? "play_clear_trigger" : "play_default_trigger");
}

void BlockStartEffect::PlaySe() { AudioManager::Play(Define::Sound::FieldEntry); }

}  // namespace fk
