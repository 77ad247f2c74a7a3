/*
 * Drives a notice by its own clock: Display sets the phase ends, and Update turns the time into an
 * alpha.
 */
#include "screens/monster/field_box/ui_monster_limit_msg_toast.h"

namespace fk {

FK_COMPONENT(UIMonsterLimitMsgToast, Component) {}

void UIMonsterLimitMsgToast::OnCreate() {
  m_panel = GetNode()->GetOrAdd<Panel>();
  GetNode()->SetActive(false);
}

void UIMonsterLimitMsgToast::Display(float fadeInDuration, float waitDuration, float fadeOutDuration) {
  // The ends add up: durations of 0.25, 1.5 and 0.7 give 0.25, 1.75 and 2.45.
  m_fadeInTime = fadeInDuration;
  m_waitTime = m_fadeInTime + waitDuration;
  m_fadeOutTime = m_waitTime + fadeOutDuration;
  const bool isShowing = GetNode()->IsActiveSelf();
  // If already showing, it skips the fade-in and does not flicker.
  m_time = isShowing ? m_fadeInTime : 0;
  m_panel->SetAlpha(isShowing ? 1 : 0);
  GetNode()->SetActive(true);
}

void UIMonsterLimitMsgToast::Update() {
  m_time += Time::Delta();
  if (m_time >= m_fadeOutTime) {
    GetNode()->SetActive(false);
  } else if (m_time > m_waitTime) {
    // With those times, 2.1 seconds gives an alpha of 0.5.
    m_panel->SetAlpha(1 - (m_time - m_waitTime) / (m_fadeOutTime - m_waitTime));
  } else {
    m_panel->SetAlpha(m_time < m_fadeInTime ? m_time / m_fadeInTime : 1);
  }
}

}  // namespace fk
