/*
 * Rewinds the alpha tween before playing it, so each opening or call to StartTween shows the whole
 * fade again.
 */
#include "screens/home/navi/ui_capture_effect.h"

namespace fk {

FK_COMPONENT(UICaptureEffect, UIBase) { FK_FIELDS(m_tweenAlpha); }

void UICaptureEffect::Open() {
  UIBase::Open();
  StartTween();
}

void UICaptureEffect::StartTween() {
  GetNode()->SetActive(true);
  m_tweenAlpha->ResetToBeginning();
  m_tweenAlpha->PlayForward();
}

}  // namespace fk
