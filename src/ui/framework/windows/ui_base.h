#pragma once

#include <string>

#include "app/core/define.h"
#include "engine/api.h"

namespace fk {

class Animation;

FK_ENUM(WindowState, None, Closed, Closing, Opened, Opening);
FK_ENUM(PlayMode, Forward, Reverse);

// The base of every window: its state, and the sequences that open and close it.
class UIBase : public Component {
  FK_TYPE(UIBase);

 public:
  // Both play the clip "open" of the window's own Animation, and close with it in reverse; a dialog also sounds.
  FK_NESTED_ENUM(Preset, Screen, Dialog);

  virtual void Open();
  virtual void Close();

  WindowState State() const { return m_windowState; }
  bool IsOpend() const { return m_windowState == WindowState::Opened; }
  bool IsOpening() const { return m_windowState == WindowState::Opening; }
  bool IsClosing() const { return m_windowState == WindowState::Closing; }
  bool IsClosed() const { return m_windowState == WindowState::Closed; }

  Animation* WindowAnimation() const { return m_animation; }
  void SetOpenSE(Define::Sound se) { m_openSE = se; }
  void SetCloseSE(Define::Sound se) { m_closeSE = se; }

  // Subscriptions last until the window is next deactivated.
  Event<> OnOpenAction;
  Event<> OnOpenedAction;
  Event<> OnCloseAction;
  Event<> OnClosedAction;

 protected:
  // An override calls this first.
  void OnDisable() override;
  // Runs after the open clip's first frame, and holds the clip back until it ends.
  virtual Routine OpenAnimationPreprocessingAction() { co_return; }
  // Now, or after that much game time unless the window is deactivated first.
  void ExecuteAction(Action action, float delay);
  static void PlaySE(Define::Sound se);

 private:
  void SetPreset(Preset preset);
  Routine PlayAnimation(std::string animationName, PlayMode playMode, Action playedAction, bool preprocesses);
  Routine RefreshLabelCoroutine();
  void UpdateFieldInputAvailability();
  void OpenedAction();
  void ClosedAction();

  Ref<Animation> m_animation;
  std::string m_openAnimationName;
  PlayMode m_openAnimationMode = PlayMode::Forward;
  Define::Sound m_openSE = Define::Sound::None;
  std::string m_closeAnimationName;
  PlayMode m_closeAnimationMode = PlayMode::Reverse;
  Define::Sound m_closeSE = Define::Sound::None;
  WindowState m_windowState = WindowState::None;
  RoutineHandle m_transition;
};

}  // namespace fk
