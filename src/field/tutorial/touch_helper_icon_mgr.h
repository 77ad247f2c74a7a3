#pragma once

#include <vector>

#include "app/core/singleton.h"
#include "app/geometry/area.h"
#include "engine/api.h"

namespace fk {

// The pointing hand, which rests on a place, taps it, or slides along a path.
class TouchHelperIconMgr : public MonoSceneSingleton<TouchHelperIconMgr> {
 public:
  enum class Mode { NONE, WAIT, VIBRATION, MOVE };

  // The pace at which every lesson taps.
  static constexpr float kTapDuration = 1;

  // The path is in rates of the screen, and only NONE may go without one. The duration is in seconds per 100 units,
  // and for WAIT in seconds.
  void Play(Mode mode, const std::vector<Vec2>& movePath, float duration);
  void Stop();
  void Destroy();

 private:
  void OnDestroy() override { Destroy(); }
  void Setup();
  void Run();
  void ApplyInvert();
  void SetupAnimation();
  void Fade(float startAlpha, float endAlpha, float duration);
  void Wait();
  void Vibration();
  void Move();
  void SetAlpha(float alpha) { m_uiPanel->SetAlpha(alpha); }

  Mode m_mode = Mode::NONE;
  Tween m_actionSequence;
  Ref<Panel> m_uiPanel;
  Ref<Node> m_handIconParent;
  std::vector<Vec2> m_movePath;
  float m_duration = 0;
  bool m_isLoading = false;
};

}  // namespace fk
