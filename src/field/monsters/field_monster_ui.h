#pragma once

#include "battle/protocol/enums.h"
#include "engine/ui/slider.h"
#include "field/monsters/action_timer_view.h"

namespace fk {

class FieldMonsterView;

// A field monster's HP bar and lock gauge, which follow its view in front of all monsters.
class FieldMonsterUI : public Component {
  FK_TYPE(FieldMonsterUI);

 public:
  void Init(std::shared_ptr<ActionTimer> actionTimer) { m_actionTimerView->Init(std::move(actionTimer)); }
  void AnchorToMonsterModel(FieldMonsterView* mView);
  void UpdateSpriteNames(eInfluenceType influence);

  void DisplayHpBar(bool isDisplay);
  void Show() { DisplayHpBar(true); }
  void Hide() { DisplayHpBar(false); }

  void SetHp(uint32_t currHp, uint32_t maxHp);
  // Shows what the monster's record says.
  void UpdateHP();
  // What the bar shows, which lags behind the record while a battle is played back.
  uint32_t hp() const;

 private:
  void LateUpdate() override;

  Ref<ProgressBar> hpSlider;
  Ref<Sprite> hpBar;
  Ref<Sprite> m_emblem;
  Ref<ActionTimerView> m_actionTimerView;
  Ref<FieldMonsterView> m_mView;
  uint32_t m_shownHp = 0;
  uint32_t m_shownMaxHp = 1;
};

}  // namespace fk
