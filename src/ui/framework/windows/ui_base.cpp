/*
 * Takes a window through opening, opened, closing and closed, with an event at each step. Open and
 * Close start PlayAnimation as a routine, whose last act is OpenedAction or ClosedAction.
 * m_transition holds the routine of the current sequence, so that a new one can stop it before its
 * end changes the state.
 */
#include "ui/framework/windows/ui_base.h"

#include "app/audio/audio_manager.h"
#include "app/tasks/coroutine_util.h"
#include "engine/animation/animation.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(UIBase, Component) {
  FK_PROPERTY("preset", SetPreset);
  FK_FIELDS(m_animation, m_openAnimationName, m_openAnimationMode, m_openSE, m_closeAnimationName, m_closeAnimationMode,
            m_closeSE);
  FK_HANDLERS(Close);
}

void UIBase::SetPreset(Preset preset) {
  m_animation = GetNode()->Get<Animation>();
  // One clip serves both ways; its direction comes from the two modes, which are not set here.
  m_openAnimationName = m_closeAnimationName = "open";
  if (preset == Preset::Dialog) {
    m_openSE = Define::Sound::OpenWindow;
    m_closeSE = Define::Sound::CloseWindow;
  }
}

void UIBase::OnDisable() {
  for (Event<>* event : {&OnOpenAction, &OnOpenedAction, &OnCloseAction, &OnClosedAction}) event->Clear();
  StopAllRoutines();
}

// Each sequence stops the one before it, whose end would otherwise undo it.
void UIBase::Open() {
  m_transition.Stop();
  m_windowState = WindowState::Opening;
  GetNode()->SetActive(true);
  OnOpenAction();
  const RoutineHandle opening =
      StartRoutine(PlayAnimation(m_openAnimationName, m_openAnimationMode, Bind(this, &UIBase::OpenedAction), true));
  // A false handle must not replace one that a nested call has stored.
  if (opening) m_transition = opening;
  UpdateFieldInputAvailability();
  PlaySE(m_openSE);
  StartRoutine(RefreshLabelCoroutine());
}

void UIBase::Close() {
  // Read before the state changes. A second Close during the animation then stops at the check
  // below, without repeating the event and the sound.
  const bool wasClosing = IsClosing() && m_transition;
  m_windowState = WindowState::Closing;
  if (!GetNode()->IsActiveInHierarchy() || wasClosing) return;
  m_transition.Stop();
  OnCloseAction();
  const RoutineHandle closing =
      StartRoutine(PlayAnimation(m_closeAnimationName, m_closeAnimationMode, Bind(this, &UIBase::ClosedAction), false));
  if (closing) m_transition = closing;
  PlaySE(m_closeSE);
}

void UIBase::OpenedAction() {
  m_windowState = WindowState::Opened;
  OnOpenedAction();
}

void UIBase::ClosedAction() {
  m_windowState = WindowState::Closed;
  // Taken off first, since a subscriber may open the window again and subscribe for that opening.
  std::exchange(OnClosedAction, {})();
  // A subscriber may have called Open, and the window must then stay visible.
  if (IsClosed()) GetNode()->SetActive(false);
}

Routine UIBase::PlayAnimation(std::string animationName, PlayMode playMode, Action playedAction, bool preprocesses) {
  const ClipPlayer* clip = m_animation ? m_animation->Find(animationName) : nullptr;
  // With an animation but no clip of that name, neither branch runs and the transition ends
  // without a wait.
  if (!m_animation) {
    co_await NextFrame();
    if (preprocesses) co_await OpenAnimationPreprocessingAction();
  } else if (clip) {
    const float length = clip->Length();
    const auto play = playMode == PlayMode::Forward ? &Animation::PlayForward : &Animation::PlayReverse;
    (*m_animation.*play)(animationName);
    if (preprocesses) {
      co_await NextFrame();
      m_animation->Stop();
      co_await OpenAnimationPreprocessingAction();
      (*m_animation.*play)(animationName);
    }
    // Counted from the last start, so preprocessing does not shorten the animation.
    if (length > 0) co_await Seconds(length);
  }
  playedAction();
}

void UIBase::ExecuteAction(Action action, float delay) {
  if (action) StartRoutine(CoroutineUtil::WaitCoroutine(delay, std::move(action)));
}

void UIBase::UpdateFieldInputAvailability() {
  if (!UIManager::isInit()) return;
  // A window without an id in the cache blocks nothing.
  const std::optional<ResourceId> id = UIManager::GetCacheID(this);
  if (id && !UIManager::AllowsFieldInput(*id)) UIManager::instance()->onFieldInputBlocked();
}

void UIBase::PlaySE(Define::Sound se) {
  if (se != Define::Sound::None) AudioManager::Play(se);
}

// Not kept in m_transition, so Close does not stop it; StopAllRoutines in OnDisable does.
Routine UIBase::RefreshLabelCoroutine() {
  co_await NextFrame();
  for (Label* label : GetNode()->GetAllInChildren<Label>()) label->MarkAsChanged();
}

}  // namespace fk
