#pragma once

#include <string>
#include <vector>

#include "app/tasks/serial_task.h"
#include "net/records/feature/gacha.h"
#include "screens/shop/gacha/new_monster_presenter.h"
#include "ui/framework/windows/resource_id.h"
#include "ui/framework/windows/scene_effect_base.h"

namespace fk {

class Animation;
class SoundLoadMonitor;
class UIMonsterViewer;
class UITabContents;

// The show of a draw: a gate with the player's emblem opens at a touch, an egg glows in the colour of what was drawn,
// the first monster's name comes letter by letter and the egg hatches it, and then the result window opens on top.
// The animator's clips time all of it and call back through the AnimEvent_ handlers.
class GachaSceneEffect : public SceneEffectBase, public INewMonsterPresenter {
  FK_TYPE(GachaSceneEffect);

 public:
  FK_NESTED_ENUM(SymbolEnum, None, Bear, Dragon, Bird);
  FK_NESTED_ENUM(LightColorEnum, None, Red, Blue, Green, Rainbow);

  static constexpr int kDefaultMonsterId = 1100011;

  void Open() override;

  SymbolEnum ButtonSimbolType() const { return m_buttonSymbolType; }
  LightColorEnum LightColorType() const { return m_lightColorType; }

  static SymbolEnum GetMyInfluenceSymbol();
  static LightColorEnum GetLightColorType(const std::vector<ResponseGachaDrawResultData>& drawResults);

  // Presents one monster that is new to the player; onComplete runs when the presentation has ended.
  void StartGetNewMonsterState(int mstMonsterId, const std::string& monsterName, Action onComplete) override;

 private:
  void InitSceneEffectTask(Action endTask);
  void OnClickStartButton();
  void NextPhase() { m_effectTask.ForceNextTask(); }
  void OnClickSkipButton();

  void SetButtonSymbolSprite(SymbolEnum symbol);
  void SetLightEffect(LightColorEnum color);
  void SetStreakCount(int streakCount);
  void InitMonsterRigModel();

  void InitMonsterNameLabel();
  void StartMonsterNameFadeInAnim(Action onFinalize);
  void StartMonsterNameJumpAnim(Action onFinalize);
  // Each tick plays the clip on the next letter; a tick past the last letter, or a missing letter, ends the clock.
  Routine LetterClock(float interval, std::string clipName, bool showsLetter, Action onFinalize);
  void VisibleMonsterNameLabel(bool isVisible);

  void AnimEvent_ChangeLightGaugeEffect(int isActive);
  void AnimEvent_StartMonsterNameAnimation();
  void AnimEvent_GetNewMonsterFinalize();
  void AnimEvent_OpenGachaResultWindow() { OpenResultWindow(ResourceId::GachaResultWindow); }
  void AnimEvent_OpenMultiGachaResultWindow() { OpenResultWindow(ResourceId::MultiGachaResultWindow); }
  void AnimEvent_EnableSkipButton(int enable);
  void OpenResultWindow(ResourceId id);

  Ref<UIMonsterViewer> m_monsterRig;
  Ref<UITabContents> m_symbolSwitch;
  Ref<UITabContents> m_lightGaugeSwitch;
  Ref<Node> m_centerButton;
  Ref<Node> m_skipButton;
  Ref<SoundLoadMonitor> m_sfxLoadMonitor;
  SymbolEnum m_buttonSymbolType = SymbolEnum::None;
  LightColorEnum m_lightColorType = LightColorEnum::Red;
  int m_mstMonsterId = kDefaultMonsterId;
  Ref<Node> m_monsterNameParent;
  TemplatePtr m_monsterNamePrefab;
  std::string m_monsterName = "モンスター";
  Vec2 m_alignOffsetPos{64, 0};
  std::string m_fadeInAnimationName;
  float m_fadeInDelayTime = 0.1666667F;
  std::string m_jumpAnimationName;
  float m_jumpDelayTime = 0.1F;
  std::vector<Ref<Animation>> m_labelObjects;
  RoutineHandle m_letterClock;
  SerialTask m_effectTask{"ガチャ演出"};
  Action onGetNewMonsterFinalize;
  bool m_isNewEggEffect = false;
  bool m_isSkip = false;
};

}  // namespace fk
