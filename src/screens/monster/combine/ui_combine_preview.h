#pragma once

#include <array>

#include "screens/monster/combine/exp_span.h"
#include "ui/framework/text/label_style.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/widgets/easing_animation.h"

namespace fk {

class MonsterPortrait;

// Shows the base of a combination, and counts its level, stats and experience up to what the materials would give.
class UICombinePreview : public Component {
  FK_TYPE(UICombinePreview);

 public:
  // The labels of one of HP, attack, defence and AP.
  struct StatTexts {
    FK_TYPE(StatTexts);

    TextSetterData m_before, m_after;
    // Where it has a target, it shows a raised value together with its rise.
    TextSetterData m_afterDiff;
  };

  virtual void InitializeUI(MonsterModelInfoPtr base);
  // Counts on from the values now shown.
  void UpdateCombinePreview();
  // Also when the base's experience table cannot be read, since nothing could be promised for more materials.
  bool IsPreviewLevelMax() const;

 protected:
  virtual int CalcCombineExp() const;
  virtual bool IsAffordable(int price) const;
  // The level label has just counted up.
  virtual void OnLevelUp() {}

  MonsterModelInfoPtr m_baseMonsterInfo;

 private:
  using Stats = std::array<int, 4>;
  struct Values {
    Stats stats{};
    int exp = 0;
    int price = 0;
  };

  int PreviewExp() const;
  Stats BaseStats() const;
  std::optional<Stats> StatsAtLevel(int level) const;
  void StartPreviewAnimation(const Values& target);
  void Show(const Values& values);
  void UpdateExpGaugeUI(int exp);
  void UpdateAfterStatLabel(const StatTexts& texts, int value, int baseValue) const;
  void UpdatePriceLabel(int price) const;

  Ref<MonsterPortrait> m_portrait;
  Ref<Label> m_monsterNameLabel;
  Ref<ProgressBar> m_beforeExpGauge, m_afterExpGauge;
  TextSetterData m_beforeLvText, m_afterLvText, m_priceText, m_restExpText;
  // In the order of Stats.
  std::vector<StatTexts> m_statTexts;
  LabelStyle m_normalLabelColor;
  LabelStyle m_powerupLabelStyle{Color{40 / 255.0f, 1, 0, 1}};
  LabelStyle m_normalCoinLabelColor;
  LabelStyle m_enoughCoinLabelColor{Color{1, 0, 0, 1}};
  EasingAnimation m_previewAnimation;

  RoutineHandle m_animationCoroutine;
  Values m_shown;
  int m_shownLevel = 0;
  std::optional<ExpSpan> m_shownSpan;
};

}  // namespace fk
