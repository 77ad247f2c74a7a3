/*
 * Follows one treasure through its life. Each frame Update derives a state from the server's
 * clock, and a change of state swaps the presage effect, starts the load of the model, shows it or
 * lets it expire. A pickup leaves that path: RequestPickup asks the server, and the response
 * starts Open, which plays the animation and then removes the view. Callbacks of loads and
 * animations are bound to m_rental, which Release renews, so that a reused view does not receive
 * what an earlier treasure began.
 */
#include "field/presentation/treasures/treasure_view.h"

#include "app/audio/audio_manager.h"
#include "app/bundles/asset_bundle_manager.h"
#include "battle/client/battle_server_mgr.h"
#include "engine/api.h"
#include "field/board/cell_view_panel.h"
#include "field/presentation/effects/effect_mgr.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "model/account/user_model.h"

namespace fk {
namespace {

using Define::Sound;
using Define::Effect::Prefab;

constexpr float kPickUpCheckSeconds = 1;
constexpr float kAcquireGlowSeconds = 2;
constexpr float kOtherUserFadeSeconds = 0.3f;
// Before a monster that stands on the same cell, and still behind one on the row below.
constexpr int kInFrontOfItsCell = 1;

// What differs between a box and an egg.
struct Look {
  const char* name;
  const char* bundle;
  const char* asset;
  Sound spawnSound;
};
constexpr Look kBoxLook{"Treasure", "treasure_box_256", "Treasurebox_SkeletonData", Sound::TreasureSpawnOnField};
constexpr Look kEggLook{"Egg", "egg_256", "egg_SkeletonData", Sound::EggSpawnOnField};

}  // namespace

FK_COMPONENT(TreasureView, Component) { FK_FIELDS(rigModel); }

// The presages begin after a quarter, a half and three quarters of the spawn time, each strictly
// past its mark. With a spawn time of 100, age 25 is still Waiting, 26 is PresageFirst, 51
// PresageSecond, 76 PresageThird, and from 100 on it is Loading or Active. Multiplying instead of
// dividing keeps the marks exact in integers. The active time also counts from the start, not from
// the end of the spawn.
TreasureView::State TreasureView::StateAt(const TreasureInfo& info, uint64_t now, bool isLoaded) {
  // Must come before the subtraction, which would wrap around in unsigned numbers.
  if (now < info.Starttime) return State::Waiting;
  const uint64_t age = now - info.Starttime, spawn = info.Spawnduration;
  if (age >= info.Activeduration) return State::InActive;
  if (age >= spawn) return isLoaded ? State::Active : State::Loading;
  if (4 * age > 3 * spawn) return State::PresageThird;
  if (2 * age > spawn) return State::PresageSecond;
  return 4 * age > spawn ? State::PresageFirst : State::Waiting;
}

TreasureView::State TreasureView::GetUpdatedState() const {
  return StateAt(m_info, BattleServerMgr::Now(), m_isLoaded);
}

void TreasureView::SetViewPanel(TreasureViewPanel* panel) { m_tViewPanel = panel; }

void TreasureView::Init(const TreasureInfo& info) {
  const Vec2 position = CellViewPanel::instance()->GetScreenPos(info.Cellid);
  GetNode()->SetPosition(position);
  GetNode()->Get<Panel>()->SetSortingOrder(DrawOrderAt(position) + kInFrontOfItsCell);
  m_info = info;
  // StateAt never yields None, so the Update below reports the first state whatever it is.
  m_state = State::None;
  m_isLoaded = m_isOpening = m_hasExpired = false;
  rigModel->GetNode()->SetActive(false);
  Update();
}

void TreasureView::Release() {
  m_rental.Renew();
  ReturnAllPresageEffects();
  rigModel->Stop();
}

void TreasureView::Update() {
  // Expire sets m_hasExpired, without which the InActive case below would expire the treasure
  // again in each frame.
  if (m_isOpening || m_hasExpired) return;
  const State next = GetUpdatedState();
  // A request has the same state as the end of its life, and must not hide that.
  if (next != m_state || next == State::InActive) OnStateChanged(std::exchange(m_state, next), next);
}

void TreasureView::OnStateChanged(State prev, State next) {
  Log::Info(EnumName(prev) + " " + EnumName(next));
  ReturnAllPresageEffects();
  switch (next) {
    case State::PresageFirst: return ShowPresage(Prefab::BEFORE_TREASURE1);
    case State::PresageSecond: return ShowPresage(Prefab::BEFORE_TREASURE2);
    case State::PresageThird: return ShowPresage(Prefab::BEFORE_TREASURE3);
    case State::Loading: return LoadModel();
    case State::Active:
      rigModel->GetNode()->SetActive(true);
      rigModel->FadeIn();
      rigModel->PlayIdleAnim();
      // Runs on each entry into Active, so a request that brought no response is followed by
      // another check a second later.
      return TryPickUp();
    case State::InActive: return Expire();
    case State::None:
    case State::Waiting: return;
  }
}

void TreasureView::ShowPresage(Prefab kind) {
  // Kept because the effect must be returned under the kind it was played with.
  m_presageKind = kind;
  m_presageEffect = EffectMgr::instance()->PlayPrefab(kind, GetNode()->Position(), EffectMgr::kUntilReturned);
}

void TreasureView::ReturnAllPresageEffects() {
  if (m_presageEffect) EffectMgr::instance()->Return(m_presageKind, m_presageEffect);
  m_presageEffect = nullptr;
}

void TreasureView::LoadModel() {
  const Look& look = IsEgg() ? kEggLook : kBoxLook;
  const auto onLoad = [this, name = look.name](SkeletonDataPtr data) {
    // Column, then row: if a block had 10 columns, cell 23 would end in "_3_2".
    GetNode()->SetName(fmt::format("{}_{}_{}", name, m_info.Cellid % kBlockColumns, m_info.Cellid / kBlockColumns));
    FinishLoadingModel(std::move(data));
  };
  AssetBundleManager::LoadAsset<SkeletonData>(look.bundle, look.asset, Bind(m_rental, onLoad));
  AudioManager::Play(look.spawnSound);
}

void TreasureView::FinishLoadingModel(SkeletonDataPtr data) {
  Log::Info("trying to load");
  // Without data the view stays in Loading, with no model, until its active time is over.
  if (!data) return;
  Log::Info("loaded");
  rigModel->Init(std::move(data));
  // The next Update now gets Active instead of Loading and shows the model.
  m_isLoaded = true;
}

void TreasureView::Expire() {
  m_hasExpired = true;
  const Action leave = Bind(m_rental, [this] {
    RequestPickup();
    Remove();
  });
  // With no model there is no death animation to wait for, so it leaves at once.
  if (!m_isLoaded) return leave();
  rigModel->StopFadeIn();
  rigModel->PlayDeathAnim(leave);
}

void TreasureView::Remove() { m_tViewPanel->RemoveTreasure(this); }

bool TreasureView::CanAutoPickUp(eInfluenceType inf) const {
  return m_isLoaded && inf != eInfluenceType{} && inf != eInfluenceType::eBLACK;
}

void TreasureView::TryPickUp() { StartRoutine(CheckCellHolder()); }

Routine TreasureView::CheckCellHolder() {
  co_await Seconds(kPickUpCheckSeconds);
  // The holder is read after the wait, not before, and a response may have started the opening
  // meanwhile.
  if (!m_isOpening && CanAutoPickUp(CellViewPanel::instance()->GetCell(m_info.Cellid)->influenceId())) RequestPickup();
}

// The clock makes it active again in the next frame, where it waits for the broadcast or asks once more.
void TreasureView::RequestPickup() {
  m_state = State::InActive;
  if (BattleServerConnection* field = BattleServerMgr::field()) field->req.RequestGetTreasure(m_info.Cellid);
  ReturnAllPresageEffects();
}

void TreasureView::PlayPickUpEffect(const GetTreasureResponse& resp) {
  if (m_isOpening) return;
  // A request is pending or the treasure is expiring, so it goes without the opening animation.
  if (m_state == State::InActive) return Remove();
  if (m_state != State::Active) return;
  // Set before the routine starts: from here the clock is ignored, and so is a second response.
  m_isOpening = true;
  StartRoutine(Open(UserModel::GetModel()->IsSelf(resp.rawData.Userid)));
}

Routine TreasureView::Open(bool isAcquired) {
  IsEgg() ? rigModel->PlayGetEggAnimation() : rigModel->PlayGetTreasureAnime();
  co_await WaitFrameTime(IsEgg() ? rigModel->GetEggAnimDur() : rigModel->GetTreasureAnimDur());
  if (isAcquired) {
    // The glow is played by EffectMgr for its own two seconds, so the view can go back to the pool
    // right away.
    EffectMgr::instance()->PlayPrefab(Prefab::GET_TREASURE, GetNode()->Position(), kAcquireGlowSeconds);
    if (AudioManager::isInit()) AudioManager::Play(Sound::PickupItemOnField);
    Remove();
  } else {
    rigModel->Fade(kOtherUserFadeSeconds, Bind(m_rental, [this] { Remove(); }));
  }
}

}  // namespace fk
