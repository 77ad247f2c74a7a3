/*
 * Runs the celebration of a cleared block. Play only switches on the fade-in object; the steps
 * after that are driven by the three events of m_blockClearEventTrigger. The first starts the
 * title, effects, sound and icon fade, the second fades the icons out, and the last hides the
 * title, effects and fade-in object again, so that Play can start anew.
 */
#include "field/scene/block_clear.h"

#include "app/audio/audio_manager.h"
#include "app/core/logger.h"
#include "engine/api.h"
#include "model/home/home_block_detail_model.h"
#include "model/master/item_master_model.h"
#include "model/master/monster_master_model.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {
namespace {

const std::vector<HomeBlockRewardInfo>& Rewards() { return HomeBlockDetailModel::GetModel()->HomeBlockInfo().Rewards; }

}  // namespace

FK_COMPONENT(BlockClearEvents, Component) { FK_HANDLERS(OnBlackBgFadeIn, OnBeginFadeOut, Complete); }

FK_COMPONENT(BlockClear, Component) {
  FK_FIELDS(m_textSkeleAnimation, m_effects, m_fadeinObject, m_blockClearEventTrigger, m_item_borders,
            m_rewardIconParent, m_rewardItemBg, m_rewardIcons, m_itemFadeInDuration, m_itemFadeOutDuration);
}

void BlockClear::OnCreate() {
  // The state after the effect is also the state before it: everything hidden until Play.
  OnEffectComplete();
  m_textSkeleAnimation->Initialize();
  InitRewardIcons();
  m_blockClearEventTrigger->onBlackBgFadeIn += Bind(this, &BlockClear::OnFadeIn);
  m_blockClearEventTrigger->onBeginFadeOut += Bind(this, &BlockClear::OnBeginFadeOut);
  m_blockClearEventTrigger->onComplete += Bind(this, &BlockClear::OnEffectComplete);
}

// Done in LateUpdate, after the frame's updates, so the icons follow where the background has got
// to. With an offset of (0, 20), a background at (100, 60) puts them at (100, 80).
void BlockClear::LateUpdate() { m_rewardIconParent->GetNode()->SetPosition(m_rewardItemBg->Position() + m_iconOffset); }

void BlockClear::EnableEffects(bool isEnabled) {
  for (Node* effect : m_effects) effect->SetActive(isEnabled);
}

void BlockClear::InitRewardIcons() {
  for (size_t slot = 0; slot < MAX_REWARD_DISPLAYED; ++slot) {
    UIIcon* icon = m_rewardIcons.at(slot);
    // With two rewards, slots 0 and 1 are shown and slot 2 is switched off. Rewards past the third
    // are not displayed.
    icon->GetNode()->SetActive(slot < Rewards().size());
    if (slot >= Rewards().size()) continue;
    const HomeBlockRewardInfo& reward = Rewards()[slot];
    if (reward.Type == ApiDefine::BlockClearRewardType::Monster) {
      icon->SetIcon(MonsterMasterModel::GetModel()->GetData(reward.RewardId));
    } else if (reward.Type == ApiDefine::BlockClearRewardType::Item) {
      icon->SetIcon(ItemMasterModel::GetModel()->GetItemData(reward.RewardId));
    } else {
      Logger::Warning(
          fmt::format("ブロッククリアの獲得アイテム表示が{}を対応していない", static_cast<int>(reward.Type)));
    }
  }
  // Measured once from the layout at creation; LateUpdate relies on it from then on.
  m_iconOffset = m_rewardIconParent->GetNode()->Position() - m_rewardItemBg->Position();
}

void BlockClear::OnFadeIn() {
  StartRoutine(PlaySeq());
  AudioManager::Play(Define::Sound::BlockClear);
  FadeRewardIcons(0, 1, m_itemFadeInDuration);
}

void BlockClear::OnEffectComplete() {
  m_textSkeleAnimation->GetNode()->SetActive(false);
  m_fadeinObject->SetActive(false);
  EnableEffects(false);
}

// Fades the shared parent, so the icons change together whatever their number.
void BlockClear::FadeRewardIcons(float from, float to, float seconds) {
  Tween::Value(this, from, to, seconds, [this](float alpha) { m_rewardIconParent->SetAlpha(alpha); }).Play();
}

// The title appears only once it has its first pose.
Routine BlockClear::PlaySeq() {
  EnableEffects(true);
  // Same rule as for the icons: a border shows only where there is a reward.
  for (size_t slot = 0; slot < MAX_REWARD_DISPLAYED; ++slot)
    m_item_borders.at(slot)->SetActive(slot < Rewards().size());
  // Set while the title's node is still inactive; the wait lets the frame end before it is
  // switched on.
  m_textSkeleAnimation->State().SetAnimation("start", false);
  co_await EndOfFrame();
  m_textSkeleAnimation->GetNode()->SetActive(true);
}

}  // namespace fk
