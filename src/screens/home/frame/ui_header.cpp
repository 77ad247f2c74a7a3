/*
 * Shows the player's emblem, name and two balances from UserModel, and follows changes to them
 * while enabled. Each update hands the counters the new balance with the pending difference, which
 * they animate. InitAnimationData instead sets the counters straight to the current balances. The
 * counters' sounds are loaded by a routine started on opening and unloaded when the header is
 * destroyed.
 */
#include "screens/home/frame/ui_header.h"

#include "app/audio/audio_manager.h"
#include "app/bundles/asset_bundle_manager.h"
#include "app/state/game_state_mgr.h"
#include "app/widgets/ui_utility.h"
#include "model/account/user_model.h"
#include "model/monster/game_timer.h"
#include "screens/home/frame/balance_counter.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(UIHeader, UIBase) {
  FK_FIELDS(m_emblemSprite, m_nicknameLabel, m_coin, m_colorStone);
  FK_HANDLERS(OnClickPresent, OnClickRanking, OnClickNotice, OnClickColorStonePlus);
}

void UIHeader::OnEnable() {
  UserModel::GetModel()->OnChange += Bind(&m_subscriptions, [this](UserModel&) { UpdateUserInfo(); });
  GameTimer::instance()->PowerUpTimeType.Subscribe(
      Bind(&m_subscriptions, [this](ApiDefine::PowerUpTimeType) { OnRefreshHeaderSprites(); }));
  // Balances may have changed while the header was disabled, so the counters are set to the
  // current ones before the next count starts from them.
  InitAnimationData();
}

void UIHeader::OnDisable() {
  UIBase::OnDisable();
  // Ends both bindings made in OnEnable, which makes them afresh next time.
  m_subscriptions.Renew();
}

void UIHeader::Open() {
  UIBase::Open();
  OnRefreshHeaderSprites();
  // In this order, a change made while there was no header is used up without being counted out.
  UpdateUserInfo();
  InitAnimationData();
  StartRoutine(LoadSFX());
}

void UIHeader::UpdateUserInfo() {
  const auto self = UserModel::GetModel()->Self();
  UIUtility::SetSpriteName(m_emblemSprite, Format(EMBLEM_ICON_NAME, self->InfluenceId), true);
  UpdateNickname(self->Nickname);
  // The pending difference is taken and zeroed in one step, so it is counted out once. With 150
  // coins and a difference of 50, the first call counts to 150 beside "+50", and the next passes 0
  // and only shows 150.
  if (m_coin) m_coin->Change(self->Coin, std::exchange(self->DiffCoin, 0));
  if (m_colorStone) m_colorStone->Change(self->TotalColorStone(), std::exchange(self->DiffColorStone, 0));
}

void UIHeader::UpdateNickname(const std::string& nickname) {
  // Escaped so that a name containing label markup is shown as plain text.
  UIUtility::SetLabel(m_nicknameLabel, Label::Escape(nickname));
}

void UIHeader::InitAnimationData() {
  const auto self = UserModel::GetModel()->Self();
  if (m_coin) m_coin->Reset(self->Coin);
  if (m_colorStone) m_colorStone->Reset(self->TotalColorStone());
}

std::vector<Define::Sound> UIHeader::CounterSounds() const {
  std::vector<Define::Sound> sounds;
  // Loading and unloading both use this list, so they cover the same sounds. A sound shared by
  // both counters is listed twice in each case.
  for (const BalanceCounter* counter : {m_coin.Get(), m_colorStone.Get()}) {
    if (counter && counter->Sound() != Define::Sound::None) sounds.push_back(counter->Sound());
  }
  return sounds;
}

Routine UIHeader::LoadSFX() {
  // The routine starts on opening, which can be before the asset bundle manifest exists, so
  // loading waits for it.
  co_await Until([] { return AssetBundleManager::AssetBundleManifestObject() != nullptr; });
  co_await NextFrame();
  for (const Define::Sound sound : CounterSounds()) AudioManager::Load(sound);
}

void UIHeader::UnloadSFX() {
  for (const Define::Sound sound : CounterSounds()) AudioManager::Unload(sound);
}

void UIHeader::OnClickPresent() { UIManager::OpenUI(ResourceId::PresentBox); }
void UIHeader::OnClickRanking() { UIManagerHelper::OpenWebview(WebViewPage::Ranking); }
void UIHeader::OnClickNotice() { UIManagerHelper::OpenWebview(WebViewPage::Notice); }
void UIHeader::OnClickColorStonePlus() { GameStateMgr::instance()->ChangeScene(Define::Scene::SHOP); }

}  // namespace fk
