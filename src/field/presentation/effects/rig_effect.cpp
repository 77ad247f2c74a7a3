/*
 * Plays a skeletal animation and passes its completion and events on to the effect's own
 * callbacks. Init has to come before Play, because it supplies the animation state that Play
 * subscribes to; the pool does this at each rent.
 */
#include "field/presentation/effects/rig_effect.h"

#include "app/widgets/node_extensions.h"
#include "engine/api.h"

namespace fk {

FK_COMPONENT(RigEffect, Component) {}

void RigEffect::OnCreate() {
  rigModel = MonoExtensions::GetSafeComponent<RigModel>(GetNode());
  m_panel = MonoExtensions::GetSafeComponent<Panel>(GetNode());
}

void RigEffect::Init(SkeletonDataPtr data) {
  rigModel->Init(std::move(data));
  rigModel->skeletonAnimation->State().onEvent += Bind(Rental(), [this](auto&&...) { OnRigEvent(); });
}

void RigEffect::Play(std::string_view animationName, bool isLoop) {
  GetNode()->SetActive(true);
  rigModel->PlayAnimation(animationName, isLoop);
  // Drops the subscription of an earlier Play, so one completion is not reported twice.
  m_awaitingCompletion.Renew();
  rigModel->skeletonAnimation->State().onComplete += Bind(m_awaitingCompletion, [this](TrackEntry&) { OnComplete(); });
  Dispatcher::Start(this, HideForThisFrame());
}

Routine RigEffect::HideForThisFrame() {
  m_panel->SetAlpha(0);
  co_await EndOfFrame();
  m_panel->SetAlpha(1);
}

RigEffect* RigEffect::OnDone(Callback<void(RigEffect*)> callback) {
  onComplete += std::move(callback);
  return this;
}

RigEffect* RigEffect::OnEvent(Action callback) {
  onEvent += std::move(callback);
  return this;
}

void RigEffect::ResetCallbacks() {
  onEvent.Clear();
  onComplete.Clear();
}

void RigEffect::OnComplete() {
  // With nobody waiting, the subscription is kept, so a callback added during a loop still hears
  // the next completion.
  if (!onComplete.HasSubscribers()) return;
  m_awaitingCompletion.Renew();
  onComplete(this);
}

// Emptied before the call, so a callback that subscribes again waits for the next event.
void RigEffect::OnRigEvent() { std::exchange(onEvent, {})(); }

}  // namespace fk
