#pragma once

#include "screens/monster/combine/ui_combine_preview.h"

namespace fk {

class Animation;

// Counts from the monster before a combination to the monster after it.
class UICombineResultStatus : public UICombinePreview {
  FK_TYPE(UICombineResultStatus);

 public:
  void InitializeUI(MonsterModelInfoPtr base) override;

 private:
  int CalcCombineExp() const override;
  // It has been paid.
  bool IsAffordable(int /*price*/) const override { return true; }
  void OnLevelUp() override;

  TextSetterData m_maxLevelText;
  // Hidden until a level is gained; its clip "pop" plays for each.
  Ref<Animation> m_levelUpAnimation;
};

}  // namespace fk
