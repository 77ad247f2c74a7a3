#pragma once

#include "app/core/define.h"
#include "engine/api.h"
#include "ui/framework/text/label_style.h"
#include "ui/framework/widgets/easing_animation.h"

namespace fk {

// A label that shows a balance, and counts to each new one while the difference floats up and fades.
class BalanceCounter : public Component {
  FK_TYPE(BalanceCounter);

 public:
  // Ends any count, and shows the balance as the one that the next count starts from.
  void Reset(int balance);
  // Counts from the value reached so far; without a difference it only shows the balance.
  void Change(int balance, int difference);
  Define::Sound Sound() const { return m_sound; }

 private:
  static LabelStyle Outlined(Color tint) { return {tint, Label::Effect::Outline8, {0, 0, 0, 0.5f}, {1, 1}}; }
  void UpdateLabel(int balance);
  void CreateDiffLabel();
  void DestroyDiffLabel();

  Ref<Label> m_label;
  std::string m_format = "{0:#,0}";
  EasingAnimation m_animation;
  LabelStyle m_addColor = Outlined({0, 1, 0, 1});
  LabelStyle m_subColor = Outlined({1, 0, 0, 1});
  // From the count's progress to how far the difference has faded.
  AnimationCurve m_colorCurve = AnimationCurve::Linear(0, 0, 1, 1);
  // Where the difference starts, from the label.
  Vec2 m_diffOffset;
  Define::Sound m_sound = Define::Sound::None;

  int m_tempAnimNum = 0;
  Ref<Label> m_diffLabel;
  RoutineHandle m_animationCoroutine;
};

}  // namespace fk
