#pragma once

#include "engine/api.h"

namespace fk {

// Shows, in its node's label, the mean of the frames' rates over the last interval.
class ShowFPS : public Component {
  FK_TYPE(ShowFPS);

 public:
  float updateInterval = 0.5f;

 private:
  void Start() override;
  void Update() override;

  float m_accum = 0;
  int m_frames = 0;
  float m_timeleft = 0;
  Ref<Label> m_guiText;
};

}  // namespace fk
