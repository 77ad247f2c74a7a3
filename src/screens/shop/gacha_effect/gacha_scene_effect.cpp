/*
 * Runs the animated show that follows a draw as a queue of serial tasks driven by taps and
 * animation events. Open picks the monster, emblem and glow colour from the last lottery, then
 * queues set-up, the centre button, a wait and the start of the animation. From then on the
 * AnimEvent_ handlers light the gauge, start the name and open the result window. A skip
 * interrupts the queue and jumps the animation to a finalize state. The result window can call
 * back in through StartGetNewMonsterState, which reuses the same rig and name letters for one new
 * monster at a time.
 */
#include "screens/shop/gacha_effect/gacha_scene_effect.h"

#include <climits>

#include "app/util/format.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "model/account/user_model.h"
#include "model/master/monster_master_model.h"
#include "model/shop/gacha_model.h"
#include "screens/shop/gacha/multi_gacha_result_window.h"
#include "ui/framework/loading/sound_load_monitor.h"
#include "ui/framework/rig/ui_monster_viewer.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(GachaSceneEffect, SceneEffectBase) {
  FK_FIELDS(m_monsterRig, m_symbolSwitch, m_lightGaugeSwitch, m_centerButton, m_skipButton, m_sfxLoadMonitor,
            m_monsterNameParent, m_monsterNamePrefab, m_alignOffsetPos, m_fadeInAnimationName, m_fadeInDelayTime,
            m_jumpAnimationName, m_jumpDelayTime);
  FK_HANDLERS(OnClickStartButton, OnClickSkipButton, AnimEvent_ChangeLightGaugeEffect,
              AnimEvent_StartMonsterNameAnimation, AnimEvent_GetNewMonsterFinalize, AnimEvent_OpenGachaResultWindow,
              AnimEvent_OpenMultiGachaResultWindow, AnimEvent_EnableSkipButton);
}

namespace {

// The letters take this many fade-in delays to come, however long the name.
constexpr float kFadeInSpan = 5;

// Never finishes by itself. The queue leaves it only when NextPhase forces the next task, or when
// a skip interrupts the whole queue.
Routine WaitForTap() {
  for (;;) co_await NextFrame();
}

// Light and Dark have no colour of their own and fall to Rainbow with everything else that is not
// listed.
GachaSceneEffect::LightColorEnum ColorOf(ApiDefine::Attribute attribute) {
  using enum GachaSceneEffect::LightColorEnum;
  switch (attribute) {
    case ApiDefine::Attribute::Fire: return Red;
    case ApiDefine::Attribute::Wood: return Green;
    case ApiDefine::Attribute::Warter: return Blue;
    default: return Rainbow;
  }
}

void SetActive(const Ref<Node>& node, bool isActive) {
  if (node) node->SetActive(isActive);
}

}  // namespace

// Without a lottery, or with one that has no results, the monster id and name keep what the fields
// already held, at first the defaults from the header. A monster that the master lacks still sets
// the id but leaves the name alone.
void GachaSceneEffect::Open() {
  SceneEffectBase::Open();
  const auto& lottery = GachaModel::GetModel()->LastReceivedLotteryInfo();
  if (lottery) {
    if (!lottery->DrawResults.empty()) {
      m_mstMonsterId = lottery->DrawResults.front().MonsterId;
      if (const auto species = MonsterMasterModel::GetModel()->GetData(m_mstMonsterId)) m_monsterName = species->Name;
    }
    m_buttonSymbolType = GetMyInfluenceSymbol();
    m_lightColorType = GetLightColorType(lottery->DrawResults);
  }
  SetButtonSymbolSprite(m_buttonSymbolType);

  m_effectTask.SetIsDebugLog(true);
  // Cleared first, so that opening again does not queue a second show behind what is left of the
  // first.
  m_effectTask.ClearTask();
  // The order matters: set-up hides the centre button and ends only when sound loading has ended,
  // so the player cannot start the show before the rig and the name are in place.
  m_effectTask.AddTask("シーンエフェクトの初期化タスク", Bind(this, &GachaSceneEffect::InitSceneEffectTask));
  m_effectTask.AddTask("中央のボタンを表示するだけのタスク", Bind(this, [this](Action done) {
                         SetActive(m_centerButton, true);
                         done();
                       }));
  m_effectTask.AddTask("ユーザーからの演出開始操作待ち", WaitForTap());
  m_effectTask.AddTask("シーンエフェクト再生", Bind(this, [this](Action done) { StartSceneEffect(done); }));
  // Neither the end nor a skip has anything left to do: the animation carries on by itself.
  m_effectTask.ExecTask(this);
}

// Every path has to reach endTask, or the queue stays on this task and the centre button never
// appears.
void GachaSceneEffect::InitSceneEffectTask(Action endTask) {
  SetActive(m_centerButton, false);
  SetActive(m_skipButton, false);
  SetStreakCount(GachaModel::GetModel()->PrevDrawGachaCount());
  SetButtonSymbolSprite(m_buttonSymbolType);
  SetLightEffect(LightColorEnum::None);
  InitMonsterNameLabel();
  InitMonsterRigModel();
  // A sound that fails to load plays silently; the show goes on.
  if (!m_sfxLoadMonitor) return endTask();
  m_sfxLoadMonitor->LoadSounds(endTask, endTask);
}

// Hiding the button before moving on makes a second tap do nothing. Otherwise that tap would force
// the queue past the task after the wait, which is the one that starts the show.
void GachaSceneEffect::OnClickStartButton() {
  if (!m_centerButton || !m_centerButton->IsActiveSelf()) return;
  m_centerButton->SetActive(false);
  NextPhase();
}

// m_isSkip lets one skip through, until an AnimEvent_EnableSkipButton with a nonzero value arms it
// again.
void GachaSceneEffect::OnClickSkipButton() {
  if (m_isSkip) return;
  m_isSkip = true;
  const int streakCount = GachaModel::GetModel()->PrevDrawGachaCount();
  Log::Info(Format("スキップボタンが押されました(streakCount = {0:0})", streakCount));
  m_effectTask.InterruptTask();
  // A new monster's presentation has its own end, whatever the draw count. Otherwise a count of 1
  // goes to the solo end, and 2 or more to the multi end.
  SkipSceneEffect(m_isNewEggEffect ? "New_Finalize" : streakCount < 2 ? "Solo_Finalize" : "Multi_Finalize");
  VisibleMonsterNameLabel(true);
}

// The cast relies on influence ids 1 to 3 standing in the same order as Bear, Dragon and Bird in
// SymbolEnum. Any other id shows no emblem.
GachaSceneEffect::SymbolEnum GachaSceneEffect::GetMyInfluenceSymbol() {
  const int influence = UserModel::GetModel()->Self()->InfluenceId;
  return influence >= 1 && influence <= 3 ? static_cast<SymbolEnum>(influence) : SymbolEnum::None;
}

// Light and Dark outshine everything; otherwise the commonest attribute wins, the first seen among equals.
GachaSceneEffect::LightColorEnum GachaSceneEffect::GetLightColorType(
    const std::vector<ResponseGachaDrawResultData>& drawResults) {
  // A vector keeps the attributes in the order they were first seen, which the tie-break below
  // depends on. Fire, Wood, Wood becomes (Fire, 1), (Wood, 2), and the result is Green.
  std::vector<std::pair<ApiDefine::Attribute, int>> counts;
  for (const ResponseGachaDrawResultData& result : drawResults) {
    const auto species = MonsterMasterModel::GetModel()->GetData(result.MonsterId);
    // A monster that the master lacks still counts, under the enum's zero value.
    const ApiDefine::Attribute attribute = species ? species->Attribute : ApiDefine::Attribute{};
    const auto known = std::ranges::find(counts, attribute, &std::pair<ApiDefine::Attribute, int>::first);
    ++(known == counts.end() ? counts.emplace_back(attribute, 0) : *known).second;
  }
  // With no results the loop below does not run, so Fire stands and the colour is Red.
  ApiDefine::Attribute best = ApiDefine::Attribute::Fire;
  int bestCount = INT_MIN;
  for (const auto& [attribute, count] : counts) {
    // Strictly greater, so an equal count that comes later does not replace the earlier one: two
    // Warter and then two Fire stay Blue.
    if (count > bestCount) std::tie(best, bestCount) = std::tie(attribute, count);
    if (attribute == ApiDefine::Attribute::Light || attribute == ApiDefine::Attribute::Dark) return ColorOf(attribute);
  }
  return ColorOf(best);
}

// The enum's value is the tab index, so the order of SymbolEnum must match the order of the tabs.
// SetLightEffect ties LightColorEnum to its tabs in the same way.
void GachaSceneEffect::SetButtonSymbolSprite(SymbolEnum symbol) {
  if (m_symbolSwitch) m_symbolSwitch->UpdateTabContents(static_cast<int>(symbol));
}

void GachaSceneEffect::SetLightEffect(LightColorEnum color) {
  if (m_lightGaugeSwitch) m_lightGaugeSwitch->UpdateTabContents(static_cast<int>(color));
}

// The animator tells only a single draw, 1, from any other count, 2.
void GachaSceneEffect::SetStreakCount(int streakCount) {
  if (m_mainAnimator) m_mainAnimator->SetInteger("StateParam", streakCount == 1 ? 1 : 2);
}

void GachaSceneEffect::InitMonsterRigModel() {
  if (m_monsterRig) m_monsterRig->SetModel(m_mstMonsterId);
}

// One letter is one character, however many bytes it takes.
void GachaSceneEffect::InitMonsterNameLabel() {
  // The clock indexes m_labelObjects on each tick, so it must stop before the list is emptied and
  // rebuilt.
  m_letterClock.Stop();
  m_labelObjects.clear();
  if (!m_monsterNameParent || !m_monsterNamePrefab) return;
  m_monsterNameParent->DestroyChildren();
  const std::u32string letters = ToCodePoints(m_monsterName);
  // Centres the row on the parent. Five letters at an offset of 64 start at -64 * 4 / 2 = -128 and
  // end at 128. The size becomes a float before 1 is taken off, since an empty name would wrap
  // round in unsigned arithmetic.
  const Vec2 first = -m_alignOffsetPos * (static_cast<float>(letters.size()) - 1) / 2.F;
  for (size_t i = 0; i < letters.size(); ++i) {
    Node* letter = m_monsterNamePrefab->Instantiate(m_monsterNameParent);
    letter->SetPosition(first + m_alignOffsetPos * static_cast<float>(i));
    // Letters stay hidden until the fade-in clock reaches them or a skip shows them all.
    letter->SetActive(false);
    if (auto* label = letter->GetInChildren<Label>()) label->SetText(ToUtf8(letters.substr(i, 1)));
    // Added even when the letter has no Animation, so that the index in the list stays the index
    // in the name. Users of the list check each entry for null.
    m_labelObjects.emplace_back(letter->GetInChildren<Animation>());
  }
}

void GachaSceneEffect::StartMonsterNameFadeInAnim(Action onFinalize) {
  // Also keeps the division below from meeting a zero size.
  if (m_labelObjects.empty()) return onFinalize();
  // With the default delay of 0.1666667, five letters come about 0.167 seconds apart and ten about
  // 0.083, so either name takes about 0.83 seconds.
  const float interval = m_fadeInDelayTime * kFadeInSpan / static_cast<float>(m_labelObjects.size());
  m_letterClock = StartRoutine(LetterClock(interval, m_fadeInAnimationName, true, std::move(onFinalize)));
}

void GachaSceneEffect::StartMonsterNameJumpAnim(Action onFinalize) {
  m_letterClock = StartRoutine(LetterClock(m_jumpDelayTime, m_jumpAnimationName, false, std::move(onFinalize)));
}

// The clip name is taken by value because the routine outlives the call that started it, and a
// reference could dangle across a wait.
Routine GachaSceneEffect::LetterClock(float interval, std::string clipName, bool showsLetter, Action onFinalize) {
  for (size_t tick = 1;; ++tick) {
    // The wait comes before the check, so the first letter plays after one interval and onFinalize
    // runs one interval after the last. Three letters at 0.1 play at 0.1, 0.2 and 0.3, and the
    // clock ends at 0.4.
    co_await Seconds(interval);
    if (tick > m_labelObjects.size()) break;
    const Ref<Animation>& letter = m_labelObjects[tick - 1];
    if (!letter) {
      Log::Info(Format("anim is null {0}", tick - 1));
      break;
    }
    if (showsLetter) letter->GetNode()->SetActive(true);
    letter->Play(clipName);
  }
  // Both breaks lead here, so a missing letter cuts the animation short but still lets the next
  // step follow.
  onFinalize();
}

// A skip shows the whole name at once, beside the monster in the end that it jumps to.
void GachaSceneEffect::VisibleMonsterNameLabel(bool isVisible) {
  // Stopped first, so that no later tick plays a fade-in or goes on to the jump once the name has
  // been set as a whole.
  m_letterClock.Stop();
  for (const Ref<Animation>& letter : m_labelObjects) {
    if (letter) letter->GetNode()->SetActive(isVisible);
  }
}

// The name and rig are rebuilt before the animator jumps, so the egg scene starts with the new
// monster. The flag stays set until the finalize event, and meanwhile sends a skip to
// New_Finalize.
void GachaSceneEffect::StartGetNewMonsterState(int mstMonsterId, const std::string& monsterName, Action onComplete) {
  // Without an animation there is nothing to present, and the result window must not wait for it.
  if (!m_mainAnimator) return onComplete();
  m_isNewEggEffect = true;
  m_mstMonsterId = mstMonsterId;
  m_monsterName = monsterName;
  InitMonsterNameLabel();
  InitMonsterRigModel();
  SkipSceneEffect("New_EggScene");
  onGetNewMonsterFinalize = Bind(this, [this, onComplete] {
    // Cleared before onComplete, so that if onComplete starts the next presentation at once, the
    // flag set by that one survives.
    m_isNewEggEffect = false;
    onComplete();
  });
}

// The argument comes from the clip: 1 or more lights the gauge in the colour of the draw, and
// anything lower turns it off.
void GachaSceneEffect::AnimEvent_ChangeLightGaugeEffect(int isActive) {
  Log::Info(Format("AnimEvent_ChangeLightGaugeEffect() : {0}", isActive));
  SetLightEffect(isActive >= 1 ? m_lightColorType : LightColorEnum::None);
}

// Chains the two name animations: the jump begins when the fade-in clock ends.
void GachaSceneEffect::AnimEvent_StartMonsterNameAnimation() {
  Log::Info("AnimEvent_StartMonsterNameAnimation() : ");
  StartMonsterNameFadeInAnim(Bind(this, [this] { StartMonsterNameJumpAnim(nullptr); }));
}

// The handler leaves its field before it runs, so a presentation started from inside it can store
// its own.
void GachaSceneEffect::AnimEvent_GetNewMonsterFinalize() {
  Log::Info("AnimEvent_GetNewMonsterFinalize() : ");
  // Once: a second end must not end the result window's step twice.
  std::exchange(onGetNewMonsterFinalize, nullptr)();
}

// Only enabling rearms the skip. Disabling leaves m_isSkip as it was, so a skip already taken
// stays taken.
void GachaSceneEffect::AnimEvent_EnableSkipButton(int enable) {
  Log::Info(Format("AnimEvent_EnableSkipButton() : {0}", enable != 0 ? "True" : "False"));
  if (enable != 0) m_isSkip = false;
  SetActive(m_skipButton, enable != 0);
}

void GachaSceneEffect::OpenResultWindow(ResourceId id) {
  Log::Info(Format("AnimEvent_{0}() : ",
                   id == ResourceId::GachaResultWindow ? "OpenGachaResultWindow" : "OpenMultiGachaResultWindow"));
  // The type of the created window, not the id, decides how it opens. A multi result window is
  // given this effect before it opens, so that it can already reach it while opening.
  UIManager::CreateUI(id, Bind(this, [this](UIBase* window) {
                        if (auto* result = dynamic_cast<MultiGachaResultWindow*>(window)) {
                          result->SetGachaSceneEffect(this);
                          result->Open(false);
                        } else if (window) {
                          window->Open();
                        }
                      }));
}

}  // namespace fk
