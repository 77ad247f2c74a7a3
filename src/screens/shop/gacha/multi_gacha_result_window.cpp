/*
 * Shows the last draw as eggs and runs their opening. Open fills the slots through InitUI, then
 * m_effectTask runs a wait, the entrances, a second wait and the breaking, and ends in the end
 * phase. The entrances and the breaking each run a serial task of their own, m_enterTask and
 * m_breakTask, with one step per egg, and an event from the egg's clip finishes the step. A skip
 * sets m_opendEgg and interrupts m_effectTask, whose second callback stops the inner tasks and
 * shows the eggs opened.
 */
#include "screens/shop/gacha/multi_gacha_result_window.h"

#include "app/core/logger.h"
#include "app/state/game_state_mgr.h"
#include "app/tasks/coroutine_util.h"
#include "app/util/format.h"
#include "engine/animation/animation.h"
#include "model/account/user_model.h"
#include "model/shop/gacha_model.h"
#include "screens/monster/status/ui_monster_status.h"
#include "screens/shop/gacha/gacha_draw.h"
#include "screens/shop/gacha/new_monster_presenter.h"
#include "screens/shop/gacha/ui_egg_mini.h"
#include "ui/framework/widgets/ui_references.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

namespace {

constexpr char kTag[] = "gacha";
// Goes to the presenter together with DEFAULT_MONSTER_ID when GetRewardMonsterData finds no data.
constexpr char kNewMonsterName[] = "新規モンスター";

void PlayWindowClip(Animation* animation, const std::string& clip) {
  if (animation && !clip.empty()) animation->Play(clip);
}

// Passes a null layout on as null, so callers need to check only the result.
UIReferenceList* Slots(Node* layout) { return layout ? layout->Get<UIReferenceList>() : nullptr; }

}  // namespace

FK_COMPONENT(MultiGachaResultWindow, UIBase) {
  FK_FIELDS(m_onemoreButtonSwitch, m_phaseSwitch, m_iconLayoutSwitch, m_eggPrefab, m_newEggPrefab, m_waitFirst,
            m_waitBeforeBreakEgg, m_getNewMonsterWindowAnim, m_getNewMonsterWindowReturnAnim);
  FK_HANDLERS(OnClickSkipButton, OnClickOneMore, OnClickOneMoreShortage, OnClickReturnGacha);
}

void MultiGachaResultWindow::Open(bool isForceSkip) {
  UIBase::Open();
  // Makes OnClickSkipButton return at once, as there is no opening left to skip.
  if (isForceSkip) m_isSkip = true;
  InitUI(isForceSkip);
  if (!m_effectTask) {
    m_effectTask = std::make_unique<SerialTask>("ガチャ結果演出");
    m_effectTask->SetIsDebugLog(true);
  }
  // The task object is kept between openings, so the steps of the last one must go before new ones
  // are added.
  m_effectTask->ClearTask();
  // An earlier skip has the same effect as forcing, since m_opendEgg keeps its value between
  // openings.
  if (isForceSkip || m_opendEgg) {
    Logger::Debug(kTag, "開封済みの状態で初期表示します");
    UpdateOpendEgg();
    ShowEndPhase();
    return;
  }
  m_effectTask->AddTask("演出開始前のウェイト", CoroutineUtil::WaitCoroutine(m_waitFirst, nullptr));
  // The step ends when `done` is called, which happens only after the inner task has gone through
  // its eggs. The wait before the breaking therefore starts after the last entrance.
  m_effectTask->AddTask("卵出現演出", Bind(this, [this](Action done) { StartEnterEggAnimation(done); }));
  m_effectTask->AddTask("卵開封前のウェイト", CoroutineUtil::WaitCoroutine(m_waitBeforeBreakEgg, nullptr));
  m_effectTask->AddTask("卵開封演出", Bind(this, [this](Action done) { StartBreakEggAnimation(done); }));
  m_effectTask->ExecTask(this,
                         Bind(this,
                              [this] {
                                Logger::Debug(kTag, "卵開封演出：完了");
                                ShowEndPhase();
                              }),
                         Bind(this, [this] {
                           Logger::Debug(kTag, "卵開封演出をスキップしました。");
                           // The inner tasks run separately from m_effectTask, so each has to be
                           // interrupted by name. After that the eggs whose turn had not come are
                           // opened along with the rest.
                           m_enterTask.InterruptTask();
                           m_breakTask.InterruptTask();
                           UpdateOpendEgg();
                           ShowEndPhase();
                         }));
}

// The one-more button tells whether the same draw could be paid for again, free draws aside.
void MultiGachaResultWindow::InitUI(bool isSkip) {
  const auto model = GachaModel::GetModel();
  const int count = model->PrevDrawGachaCount();
  if (m_onemoreButtonSwitch) {
    const auto gacha = model->GetGachaListDataById(model->PrevDrawGachaId());
    // A gacha that is not found in the list counts as one that cannot be paid for, which selects
    // tab 0.
    const bool canPay = gacha && GachaDraw::CheckResource(gacha->PriceType, GachaDraw::TotalPrice(*gacha, count));
    m_onemoreButtonSwitch->UpdateTabContents(canPay ? 1 : 0);
  }
  const auto& lottery = model->LastReceivedLotteryInfo();
  // Without a reply the window fills with placeholder eggs and leaves the phase switch as it is.
  if (!lottery) {
    Logger::Error(kTag, "Error GachaResultWindow.Open() >> ガチャ結果データがnull");
    TempUIInit(PLACEHOLDER_EGG_COUNT);
    return;
  }
  UIReferenceList* slots = Slots(SetIconLayout(count));
  if (slots) ClearIconPrefab(slots->ReferenceObjects);
  m_eggs.clear();
  // The index given to an egg is its place in DrawResults, which GetRewardMonsterData later uses
  // to find the species. A result whose egg cannot be made is passed over without shifting the
  // others: if result 2 has no slot, the next egg still has index 3.
  for (int i = 0; slots && i < static_cast<int>(lottery->DrawResults.size()); ++i) {
    const ResponseGachaDrawResultData& result = lottery->DrawResults[i];
    if (UIEggMini* egg = AddEgg(slots->GetReferenceObject(i), result.IsNew, i)) {
      egg->SetMonsterIcon(MonsterMasterModel::GetModel()->GetData(result.MonsterId));
    }
  }
  if (m_phaseSwitch) m_phaseSwitch->UpdateTabContents(isSkip ? END_PHASE : 0);
  if (isSkip) {
    Logger::Debug(kTag, "isForceSkip = true >> 卵を開封済みの状態で表示します");
    UpdateOpendEgg();
  }
}

Node* MultiGachaResultWindow::SetIconLayout(int streakCount) {
  if (!m_iconLayoutSwitch) return nullptr;
  // The draw count itself is the tab number. The index that the switch then reports is checked
  // against its contents, and null is returned when it lies outside them.
  m_iconLayoutSwitch->UpdateTabContents(streakCount);
  const auto& contents = m_iconLayoutSwitch->TabContents();
  const int shown = m_iconLayoutSwitch->TabIndex();
  return shown >= 0 && shown < static_cast<int>(contents.size()) ? contents[shown].Get() : nullptr;
}

void MultiGachaResultWindow::ClearIconPrefab(const std::vector<Ref<Node>>& iconList) {
  for (const Ref<Node>& slot : iconList) {
    if (slot) slot->DestroyChildren();
  }
}

// Every third egg holds a new monster.
void MultiGachaResultWindow::TempUIInit(int streakCount) {
  UIReferenceList* slots = Slots(SetIconLayout(streakCount));
  m_eggs.clear();
  if (!slots) return;
  ClearIconPrefab(slots->ReferenceObjects);
  int index = 0;
  for (const Ref<Node>& slot : slots->ReferenceObjects) {
    // The index grows only when an egg is made, so an empty slot leaves no gap in the numbering.
    // With ten eggs, those at 0, 3, 6 and 9 are the new ones.
    if (UIEggMini* egg = AddEgg(slot.Get(), index % 3 == 0, index)) {
      egg->SetIconId(1);
      ++index;
    }
  }
}

// Returns null when the slot, the prefab or its UIEggMini is missing. Only an egg that was really
// made enters m_eggs, and the animation steps are built from that list.
UIEggMini* MultiGachaResultWindow::AddEgg(Node* slot, bool isNew, int index) {
  const TemplatePtr& prefab = isNew ? m_newEggPrefab : m_eggPrefab;
  if (!slot || !prefab) return nullptr;
  Node* node = prefab->Instantiate(slot);
  auto* egg = node ? node->Get<UIEggMini>() : nullptr;
  if (!egg) return nullptr;
  m_eggs.emplace_back(egg);
  egg->SetIndex(index);
  egg->SetIsNewMonster(isNew);
  egg->SetOnLongPressEvent(Bind(this, &MultiGachaResultWindow::OnLongPressMonsterIcon));
  return egg;
}

// Each egg enters when the one before it says so.
void MultiGachaResultWindow::StartEnterEggAnimation(Action onComplete) {
  m_enterTask.ClearTask();
  for (const Ref<UIEggMini>& egg : m_eggs) AddEnterEggAnimationTask(m_enterTask, egg);
  m_enterTask.ExecTask(this, std::move(onComplete));
}

void MultiGachaResultWindow::AddEnterEggAnimationTask(SerialTask& task, const Ref<UIEggMini>& egg) {
  // `task` is captured by reference. It is m_enterTask, a member of this window, so it lives as
  // long as the window does.
  task.AddTask(Format("卵入場:{0}", egg->index()), Bind(this, [this, egg, &task](Action done) {
                 // An egg that is gone counts as done, otherwise the eggs after it would never get
                 // their turn.
                 if (!egg) return done();
                 if (SkipAt(*egg, task)) return;
                 // The handler has to be in place before the clip starts: an animation event that
                 // finds no handler does nothing, and the step would never finish.
                 egg->SetOnNextEnterEggEvent(Unowned([done](UIEggMini*) { done(); }));
                 egg->StartEnterEggAnimation();
               }));
}

// A new monster holds the eggs back until the effect has presented it.
void MultiGachaResultWindow::StartBreakEggAnimation(Action onComplete) {
  m_breakTask.ClearTask();
  m_completedEggs.clear();
  for (const Ref<UIEggMini>& egg : m_eggs) {
    m_breakTask.AddTask("卵開封", Bind(this, [this, egg](Action done) {
                          if (!egg) return done();
                          if (SkipAt(*egg, m_breakTask)) return;
                          if (egg->isNewMonster()) {
                            egg->SetOnGetNewMonsterEvent(
                                Bind(this, [this, done](UIEggMini* opened) { OnGetNewMonster(opened, done); }));
                          } else {
                            egg->SetOnGetMonsterEvent(Bind(this, [this, done](UIEggMini* opened) {
                              // Ordinary eggs keep their break effect for now and are noted here.
                              // With two ordinary eggs followed by a new one, both wait in this
                              // list until the new monster's presentation ends, and then all three
                              // effects go off together.
                              m_completedEggs.emplace_back(opened);
                              done();
                            }));
                          }
                          egg->StartBreakEggAnimation();
                        }));
  }
  m_breakTask.ExecTask(this, std::move(onComplete));
}

// Without an effect to present the monster, the window does not step aside at all.
void MultiGachaResultWindow::OnGetNewMonster(UIEggMini* egg, Action done) {
  // The effect is set as a plain Component, so one that does not implement INewMonsterPresenter is
  // treated like no effect.
  auto* presenter = m_gachaSceneEffect ? dynamic_cast<INewMonsterPresenter*>(m_gachaSceneEffect.Get()) : nullptr;
  if (presenter) {
    PlayWindowClip(WindowAnimation(), m_getNewMonsterWindowAnim);
    for (const Ref<UIEggMini>& each : m_eggs) {
      if (each) each->SetActiveHideObjects(false);
    }
  }
  // The presentation takes time, so the egg is held through a Ref and checked again when it ends.
  const Ref<UIEggMini> presented(egg);
  const Action finish = Bind(this, [this, presented, done, isAside = presenter != nullptr] {
    if (presented) presented->SetActiveBreakEffect(false);
    for (const Ref<UIEggMini>& each : m_eggs) {
      if (each) each->SetActiveHideObjects(true);
    }
    // The exchange empties the list before the loop, so the next new monster deals only with eggs
    // completed after this one.
    for (const Ref<UIEggMini>& completed : std::exchange(m_completedEggs, {})) {
      if (completed) completed->SetActiveBreakEffect(false);
    }
    if (isAside) PlayWindowClip(WindowAnimation(), m_getNewMonsterWindowReturnAnim);
    // Comes last because it starts the next egg, which should find the window and its eggs back in
    // place.
    done();
  });
  // With nobody to call back, `finish` has to run here for the remaining eggs to go on.
  if (!presenter) return finish();
  const auto monster = GetRewardMonsterData(egg->index());
  presenter->StartGetNewMonsterState(monster ? monster->Id : DEFAULT_MONSTER_ID,
                                     monster ? monster->Name : kNewMonsterName, finish);
}

// A true result tells the caller to return without calling `done`, as the run it would continue
// has been interrupted.
bool MultiGachaResultWindow::SkipAt(UIEggMini& egg, SerialTask& task) {
  if (!m_opendEgg) return false;
  egg.UpdateSkipState();
  task.InterruptTask();
  // m_effectTask exists by now, because the inner tasks are started only from its steps.
  // Interrupting it leads to the skip callback given in Open.
  m_effectTask->InterruptTask();
  return true;
}

void MultiGachaResultWindow::UpdateOpendEgg() {
  for (const Ref<UIEggMini>& egg : m_eggs) {
    if (egg) egg->UpdateSkipState();
  }
}

void MultiGachaResultWindow::ShowEndPhase() {
  if (m_phaseSwitch) m_phaseSwitch->UpdateTabContents(END_PHASE);
}

// An index without a draw result falls back to DEFAULT_MONSTER_ID: with ten results, 0 to 9 are
// looked up and 10 gives the default. The result can still be null when the master data lacks the
// species, so callers check it.
std::shared_ptr<MonsterData> MultiGachaResultWindow::GetRewardMonsterData(int index) const {
  const auto& lottery = GachaModel::GetModel()->LastReceivedLotteryInfo();
  const bool has = lottery && index >= 0 && index < static_cast<int>(lottery->DrawResults.size());
  return MonsterMasterModel::GetModel()->GetData(has ? lottery->DrawResults[index].MonsterId : DEFAULT_MONSTER_ID);
}

void MultiGachaResultWindow::OnClickSkipButton() {
  if (m_isSkip) return;
  // Both flags are set before the interrupt, so that an egg step which still gets its turn stops
  // in SkipAt, and a second click does nothing.
  m_isSkip = m_opendEgg = true;
  if (m_effectTask && m_effectTask->IsRunningTask()) {
    m_effectTask->InterruptTask();
  } else {
    Logger::Warning(kTag, "タスクはすでに終了済みです");
  }
}

// Free draws do not count here: the same draw again is always paid for.
void MultiGachaResultWindow::OnClickOneMore() {
  const auto model = GachaModel::GetModel();
  // The gacha is looked up again by its id, and the click has no effect if the list does not hold
  // it.
  if (const auto gacha = model->GetGachaListDataById(model->PrevDrawGachaId())) {
    GachaDraw::ConfirmAndDraw(*gacha, model->PrevDrawGachaCount(), true);
  }
}

void MultiGachaResultWindow::OnClickOneMoreShortage() {
  const auto model = GachaModel::GetModel();
  if (const auto gacha = model->GetGachaListDataById(model->PrevDrawGachaId())) GachaDraw::ShowShortage(*gacha);
}

void MultiGachaResultWindow::OnClickReturnGacha() { GameStateMgr::instance()->ChangeScene("GachaScene"); }

void MultiGachaResultWindow::OnLongPressMonsterIcon(UIEggMini* egg) {
  if (const auto monster = GetRewardMonsterData(egg->index())) {
    UIMonsterStatus::Show(*monster, static_cast<eInfluenceType>(UserModel::GetModel()->Self()->InfluenceId));
  }
}

}  // namespace fk
