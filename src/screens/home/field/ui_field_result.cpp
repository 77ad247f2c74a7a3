/*
 * Takes the earnings from a field result response and the world's treasure panel, and counts them
 * up once the window has opened. Init has to come first, as it stores the amounts that CountUpSeq
 * later works through: both coin amounts side by side, then the coin total, treasures and eggs in
 * turn. The counting and scaling loops share m_isSkipScreen, and setting it sends each of them to
 * its final state.
 */
#include "screens/home/field/ui_field_result.h"

#include <limits>

#include "app/audio/audio_manager.h"
#include "field/presentation/treasures/treasure_view_panel.h"

namespace fk {

namespace {

constexpr int kFontGrowthPerFrame = 2;

// With a maximum of 999999, the amount 999999 is shown plain and 1000000 becomes "999999+".
std::string GetAmountText(int64_t amount, int maxAmt) {
  return amount <= maxAmt ? std::to_string(amount) : std::to_string(maxAmt) + "+";
}

// Capped far above anything shown, so that two of them can be added.
int64_t Coins(uint32_t count, uint32_t coinsEach) {
  // The product is formed in 64 bits: 70000 times 70000 is 4900000000, which would wrap in 32 bits
  // and is capped at 4294967295 here.
  return static_cast<int64_t>(std::min<uint64_t>(uint64_t{count} * coinsEach, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

FK_COMPONENT(UIFieldResult, UIBase) {
  FK_FIELDS(m_killMonsterCntLbl, m_killMonsterCoinLbl, m_cellMoveCntLbl, m_cellMoveCoinLbl, m_coinTotalLbl,
            m_treasureTotalLbl, m_eggTotalLbl, m_screenCol, m_countUpDuration, m_countFontMaxPercentage);
  FK_HANDLERS(OnTapScreen, OnTapOk);
}

void UIFieldResult::Init(const FieldResultResponse& resp, Action closedAction) {
  OnCloseAction += std::move(closedAction);
  const BattleScreenResultResponse& result = resp.rawData;
  m_killMonsterCntLbl->SetText(GetAmountText(result.Killcnt, MAX_MONSTER_KILL) + "体");
  m_cellMoveCntLbl->SetText(GetAmountText(result.Movecnt, MAX_MOVE) + "マス");

  const TreasureViewPanel* treasures = Global<World>().Find<TreasureViewPanel>();
  m_killMonsterCoin = {m_killMonsterCoinLbl, Coins(result.Killcnt, result.Coinperkill), MAX_MONSTER_KILL_COIN};
  m_cellMoveCoin = {m_cellMoveCoinLbl, Coins(result.Movecnt, result.Coinpermove), MAX_MOVE_COIN};
  // Adds the stored values and not the limited ones on display: 600000 and 600000 make 1200000,
  // shown as "999999+".
  m_coinTotal = {m_coinTotalLbl, m_killMonsterCoin.value + m_cellMoveCoin.value, MAX_TOTAL_COIN};
  // Without a treasure panel in the world, treasures and eggs count as 0.
  m_treasureTotal = {m_treasureTotalLbl, treasures ? treasures->getTreasureTotal() : 0, MAX_TREASURE};
  m_eggTotal = {m_eggTotalLbl, treasures ? treasures->getEggTotal() : 0, MAX_EGG};
  for (const Amount& amount : {m_killMonsterCoin, m_cellMoveCoin, m_coinTotal, m_treasureTotal, m_eggTotal}) {
    amount.label->SetText("0");
  }
}

void UIFieldResult::OnEnable() {
  m_isSkipScreen = false;
  m_screenCol->SetEnabled(true);
  OnOpenedAction += Bind(this, [this] { StartRoutine(CountUpSeq()); });
}

void UIFieldResult::OnDisable() {
  UIBase::OnDisable();
  // Covers a window that is disabled before CountUpSeq reaches its own Stop.
  AudioManager::Stop(m_countSound);
}

// Stops no routine itself; the running loops see the flag at their next test and finish by
// themselves.
void UIFieldResult::OnTapScreen() {
  m_screenCol->SetEnabled(false);
  m_isSkipScreen = true;
}

Routine UIFieldResult::CountUpSeq() {
  m_countSound = AudioManager::Play(Define::Sound::ResultNumberCount, true);
  Log::Info("コインサウンド再生");

  // Not awaited, so that kills and moves count together. The step grows with the total, so both
  // take about equally long unless a total is very small.
  StartRoutine(CountUpNumberSeq(m_killMonsterCoin));
  co_await CountUpNumberSeq(m_cellMoveCoin);
  StartRoutine(ScaleText(m_killMonsterCoinLbl));
  StartRoutine(ScaleText(m_cellMoveCoinLbl));
  const std::array totals{m_coinTotal, m_treasureTotal, m_eggTotal};
  for (const Amount& total : totals) {
    co_await CountUpNumberSeq(total);
    StartRoutine(ScaleText(total.label));
  }
  m_screenCol->SetEnabled(false);

  co_await NextFrame();
  co_await NextFrame();
  Log::Info("コインサウンド停止");
  AudioManager::Stop(m_countSound);
}

// The step is fixed by the length of the frame in which the count begins.
Routine UIFieldResult::CountUpNumberSeq(Amount amount) {
  const int total = static_cast<int>(std::min<int64_t>(amount.value, amount.max));
  // At 60 frames a second and a duration of 0.6, a total of 1000 rises by about 28 a frame. The
  // minimum of 1 keeps small totals moving; a step of 0 would never end the loop.
  const int step = std::max(1, ToInt<int>(static_cast<float>(total) * Time::Delta() / m_countUpDuration));
  for (int shown = 0; !m_isSkipScreen && shown < total;) {
    // The last step is cut to what remains, so the count cannot pass the total.
    shown += std::min(step, total - shown);
    amount.label->SetText(std::to_string(shown));
    co_await NextFrame();
  }
  // Sets the final text after a skip too, and adds the plus that the counting leaves out.
  amount.label->SetText(GetAmountText(amount.value, amount.max));
}

// Grows by 2 a frame and shrinks by 1. From size 30 and a factor of 1.4 the peak is 42, reached in
// 6 frames and left again in 12.
Routine UIFieldResult::ScaleText(Ref<Label> label) {
  const int start = label->FontSize();
  const int peak = ToInt<int>(static_cast<float>(start) * m_countFontMaxPercentage);
  while (!m_isSkipScreen && label->FontSize() < peak) {
    label->SetFontSize(std::min(label->FontSize() + kFontGrowthPerFrame, peak));
    co_await NextFrame();
  }
  while (!m_isSkipScreen && label->FontSize() > start) {
    label->SetFontSize(label->FontSize() - 1);
    co_await NextFrame();
  }
  // A skip can end the loops at any size, so the original one is restored here.
  label->SetFontSize(start);
}

}  // namespace fk
