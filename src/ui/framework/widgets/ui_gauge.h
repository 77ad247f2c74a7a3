#pragma once

#include "app/widgets/ui_utility.h"
#include "engine/api.h"

namespace fk {

// A progress bar that glides to its target value.
class UIGauge : public Component {
  FK_TYPE(UIGauge);

 public:
  // A gauge that is not showing takes the value at once.
  void SetTargetValue(float targetValue);
  void SetImmediateValue(float targetValue);

 private:
  void OnDisable() override;
  Routine GaugeAnimation();

  Ref<ProgressBar> m_uiSlider;
  float m_changeValuePerSec = 0.3f;
  float m_targetValue = 0;
  std::optional<RoutineHandle> m_gaugeAnimationCoroutine;
};

namespace UIUtility {
void SetGauge(UIGauge* gauge, float val, bool isImmediate);
// A maximum of 0 counts as a full bar.
void SetGauge(UIGauge* gauge, int64_t maxValue, int64_t currentValue, bool isImmediate);
}  // namespace UIUtility

}  // namespace fk
