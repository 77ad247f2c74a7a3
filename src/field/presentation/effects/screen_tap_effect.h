#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "field/presentation/effects/effect_pool.h"

namespace fk {

// The burst of one tap.
class ScreenTapEffect : public Effect {
  FK_TYPE(ScreenTapEffect);

 public:
  void Play(Callback<void(Effect*)> onPlay = {});
};

// Answers every touch of the screen with a burst at that place.
class ScreenTapEffectPanel : public Component {
  FK_TYPE(ScreenTapEffectPanel);

 public:
  static constexpr float PANEL_MIN_SIZE = 10;

  // A size below the least in either direction is ignored.
  void SetPanelSize(float width, float height);

 private:
  void OnCreate() override;
  void Update() override;

  Ref<Panel> m_panel;
  TemplatePtr m_tapEffect;
  Vec2 m_panelSize;
  std::optional<EffectPool> m_pool;
  bool m_isPointerDown = false;
};

}  // namespace fk
