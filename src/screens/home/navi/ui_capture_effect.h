#pragma once

#include "engine/animation/tweener.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Fades a caption in for an area that was captured.
class UICaptureEffect : public UIBase {
  FK_TYPE(UICaptureEffect);

 public:
  void Open() override;
  void StartTween();

 private:
  Ref<TweenAlpha> m_tweenAlpha;
};

}  // namespace fk
