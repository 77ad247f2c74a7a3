#pragma once

#include "engine/api.h"

namespace fk {

// The notice that the block has no room for another monster. It fades in, stays, fades out and hides itself.
class UIMonsterLimitMsgToast : public Component {
  FK_TYPE(UIMonsterLimitMsgToast);

 public:
  // One that is showing already stays for a whole new wait.
  void Display(float fadeInDuration, float waitDuration, float fadeOutDuration);

 private:
  void OnCreate() override;
  void Update() override;

  Ref<Panel> m_panel;
  // The ends of the three phases, and the present, in seconds since the fade-in began.
  float m_fadeInTime = 0;
  float m_waitTime = 0;
  float m_fadeOutTime = 0;
  float m_time = 0;
};

}  // namespace fk
