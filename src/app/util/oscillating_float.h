#pragma once

#include "engine/tween/tween.h"

namespace fk {

// A value that runs between two ends for ever, until it is destroyed or a scene change kills all tweens.
class OscillatingFloat : private Lifetime {
 public:
  OscillatingFloat(float startVal, float endVal, float duration, Ease ease, LoopType loopType) : m_value(startVal) {
    m_tween = Tween::Value(Token(), startVal, endVal, duration, [this](float value) { m_value = value; });
    m_tween.SetEase(ease).SetLoops(Tween::kForever, loopType).Play();
  }

  bool IsActive() const { return m_tween.IsActive(); }
  float GetValue() const { return m_value; }
  void Destroy() { m_tween.Kill(); }

 private:
  float m_value;
  Tween m_tween;
};

}  // namespace fk
