#pragma once

#include <memory>
#include <vector>

#include "app/tasks/serial_task.h"
#include "model/master/monster_master_model.h"
#include "net/records/feature/gacha.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIEggMini;
class UITabContents;

// The monsters of a draw as eggs that enter and break one after another, over the draw effect, which presents each
// new monster. Then the player draws the same again or goes back to the gacha list.
class MultiGachaResultWindow : public UIBase {
  FK_TYPE(MultiGachaResultWindow);

 public:
  static constexpr int END_PHASE = 1;
  // Stands in for a species that the master data lacks.
  static constexpr int DEFAULT_MONSTER_ID = 1100011;
  // What the eggs show when there is no draw to show.
  static constexpr int PLACEHOLDER_EGG_COUNT = 10;

  // The component that presents new monsters, an INewMonsterPresenter; without one they are not presented.
  void SetGachaSceneEffect(Component* effect) { m_gachaSceneEffect = effect; }
  // Runs the opening.
  void Open() override { Open(false); }
  // Shows the eggs opened at once when forced.
  void Open(bool isForceSkip);

  const std::vector<Ref<UIEggMini>>& Eggs() const { return m_eggs; }
  std::shared_ptr<MonsterData> GetRewardMonsterData(int index) const;

 private:
  void InitUI(bool isSkip);
  Node* SetIconLayout(int streakCount);
  static void ClearIconPrefab(const std::vector<Ref<Node>>& iconList);
  void TempUIInit(int streakCount);
  UIEggMini* AddEgg(Node* slot, bool isNew, int index);
  void StartEnterEggAnimation(Action onComplete);
  void AddEnterEggAnimationTask(SerialTask& task, const Ref<UIEggMini>& egg);
  void StartBreakEggAnimation(Action onComplete);
  void OnGetNewMonster(UIEggMini* egg, Action done);
  // True once the player has skipped: the egg is shown opened and every run stops.
  bool SkipAt(UIEggMini& egg, SerialTask& task);
  void UpdateOpendEgg();
  void ShowEndPhase();
  void OnClickSkipButton();
  void OnClickOneMore();
  // The "cannot pay" look of the draw again.
  void OnClickOneMoreShortage();
  void OnClickReturnGacha();
  void OnLongPressMonsterIcon(UIEggMini* egg);

  Ref<UITabContents> m_onemoreButtonSwitch;
  Ref<UITabContents> m_phaseSwitch;
  Ref<UITabContents> m_iconLayoutSwitch;
  std::vector<Ref<UIEggMini>> m_eggs;
  Ref<Component> m_gachaSceneEffect;
  TemplatePtr m_eggPrefab;
  TemplatePtr m_newEggPrefab;
  float m_waitFirst = 1.0f;
  float m_waitBeforeBreakEgg = 1.0f;
  bool m_opendEgg = false;
  std::string m_getNewMonsterWindowAnim;
  std::string m_getNewMonsterWindowReturnAnim;
  std::unique_ptr<SerialTask> m_effectTask;
  SerialTask m_enterTask{"卵開封演出"};
  SerialTask m_breakTask{"開封演出"};
  std::vector<Ref<UIEggMini>> m_completedEggs;
  bool m_isSkip = false;
};

}  // namespace fk
