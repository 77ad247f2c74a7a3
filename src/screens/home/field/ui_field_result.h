#pragma once

#include <cstdint>

#include "app/audio/sound_instance.h"
#include "battle/protocol/responses.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// What a visit to a field has earned, counted up amount by amount. A tap skips the counting.
class UIFieldResult : public UIBase {
  FK_TYPE(UIFieldResult);

 public:
  static constexpr int MAX_MONSTER_KILL = 999999;
  static constexpr int MAX_MONSTER_KILL_COIN = 999999;
  static constexpr int MAX_MOVE = 999999;
  static constexpr int MAX_MOVE_COIN = 999999;
  static constexpr int MAX_TOTAL_COIN = 999999;
  static constexpr int MAX_TREASURE = 999;
  static constexpr int MAX_EGG = 999;

  // Before it opens. The action runs when the window starts to close.
  void Init(const FieldResultResponse& resp, Action closedAction);

 private:
  // A number that counts up on a label.
  struct Amount {
    Ref<Label> label;
    int64_t value = 0;
    int max = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnTapScreen();
  void OnTapOk() { Close(); }
  Routine CountUpSeq();
  Routine CountUpNumberSeq(Amount amount);
  Routine ScaleText(Ref<Label> label);

  Ref<Label> m_killMonsterCntLbl, m_killMonsterCoinLbl, m_cellMoveCntLbl, m_cellMoveCoinLbl;
  Ref<Label> m_coinTotalLbl, m_treasureTotalLbl, m_eggTotalLbl;
  Ref<BoxCollider> m_screenCol;
  float m_countUpDuration = 0.6f;
  float m_countFontMaxPercentage = 1.4f;

  Amount m_killMonsterCoin, m_cellMoveCoin, m_coinTotal, m_treasureTotal, m_eggTotal;
  bool m_isSkipScreen = false;
  SoundHandle m_countSound;
};

}  // namespace fk
