/*
 * Switches on the lightning node and plays the thunder that suits the number of enemies.
 */
#include "field/presentation/effects/group_battle_lightning_effect.h"

#include "app/audio/audio_manager.h"
#include "engine/api.h"

namespace fk {

FK_COMPONENT(GroupBattleLightningEffect, GenericEffect) { FK_FIELDS(m_effect1); }

void GroupBattleLightningEffect::Configure(int enemyCnt) {
  using enum Define::Sound;
  m_effect1->SetActive(true);
  // Counts other than 1 and 2 get the large sound: 3 does, and so would 0.
  AudioManager::Play(enemyCnt == 1 ? SmallKakomiAttack : enemyCnt == 2 ? MediumKakomiAttack : LargeKakomiAttack);
}

}  // namespace fk
