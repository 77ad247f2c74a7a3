/*
 * Runs a sale from the picking to the new coin balance. The selection lives in SellMonsterModel,
 * whose events come back through FollowSelection and update badges and total. OnClickSellButton
 * opens the confirmation, its OK leads to ExecSellMonsters, and a successful reply to OnSold,
 * which updates coins and monsters and starts over with an empty selection.
 */
#include "screens/monster/sell/sell_monster_select_window.h"

#include "app/audio/audio_manager.h"
#include "model/account/user_model.h"
#include "model/monster/monster_model.h"
#include "model/monster/sell_monster_model.h"
#include "screens/monster/confirm/text_dialog.h"
#include "screens/monster/sell/confirm_sell_monster_window.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

namespace {

constexpr TextDialog SellMonsterErrorDialog{.category = 940, .title = 1000, .message = 1001, .button = 1002};
constexpr TextDialog SellMonsterNotifyDialog{.category = 945, .title = 300, .message = 301, .button = 302};

// True only for MONSTER_ALL_SELL, which gets its own dialog here; a null reply or another code
// gives false.
bool HandleSellError(const ResponseDataBase* reply) {
  if (!reply || reply->StatusCode != ApiCode::Error::MONSTER_ALL_SELL) return false;
  SellMonsterErrorDialog.Open();
  return true;
}

}  // namespace

FK_COMPONENT(SellMonsterSelectWindow, MultiMonsterSelectWindow) {
  FK_FIELDS(m_totalSellPriceText, m_sellSound, m_priceAnimation, m_selectMaxMask);
  FK_HANDLERS(OnClickSellButton, OnClickReturnButton);
}

void SellMonsterSelectWindow::Open() {
  UIBase::Open();
  AudioManager::Load(m_sellSound);
  InitializeLayoutUI();
}

void SellMonsterSelectWindow::OnEnable() {
  const auto model = SellMonsterModel::GetModel();
  FollowSelection(model->OnAddedSellMonster, model->OnRemovedSellMonster);
}

void SellMonsterSelectWindow::OnDestroy() {
  MultiMonsterSelectWindow::OnDestroy();
  AudioManager::Unload(m_sellSound);
}

const MonsterModelInfoList& SellMonsterSelectWindow::Selection() const {
  return SellMonsterModel::GetModel()->SelectedSellMonsters();
}

void SellMonsterSelectWindow::AddMonster(const MonsterModelInfoPtr& monster) {
  SellMonsterModel::GetModel()->AddSellMonster(monster);
}

void SellMonsterSelectWindow::RemoveMonster(const MonsterModelInfoPtr& monster, bool notify) {
  SellMonsterModel::GetModel()->RemoveSellMonster(monster, notify);
}

bool SellMonsterSelectWindow::IsSelectionFull() const {
  // With m_selectMaxMask off the selection never counts as full here, so icons are masked by their
  // monster's own state alone.
  return m_selectMaxMask && std::ssize(Selection()) >= SellMonsterModel::SELL_COUNT_MAX;
}

void SellMonsterSelectWindow::InitializeLayoutUI() {
  // Emptied first, so that the total below counts towards the price of an empty selection.
  SellMonsterModel::GetModel()->SetSelectedSellMonsters({});
  UpdateTotalSellPriceLabel();
  ReloadList();
}

void SellMonsterSelectWindow::UpdateTotalSellPriceLabel() {
  // Counting starts from the number now shown, not from the previous target, so a change in
  // mid-count makes no jump: if the label has reached 300 on its way to 500 and the new price is
  // 800, it runs from 300 to 800.
  const auto start = static_cast<float>(m_tempPriceValue);
  const auto target = static_cast<float>(SellMonsterModel::GetModel()->CalcSellPrice());
  const auto step = [this, start, target](float progress) {
    // The clamp keeps an easing that overshoots from showing a price beyond either end: from 0 to
    // 500, a progress of 1.1 gives 500 and not 550.
    m_tempPriceValue = ToInt(Lerp(start, target, std::clamp(progress, 0.0f, 1.0f)));
    m_totalSellPriceText.ExecTextSetterFormat(m_tempPriceValue);
  };
  m_priceAnimationCoroutine.Stop();
  m_priceAnimationCoroutine = StartRoutine(m_priceAnimation.StartAnimation(Bind(this, step)));
}

bool SellMonsterSelectWindow::CheckSellMonsterNum() const {
  // One monster has to stay: of 5 owned, 4 can be sold but not all 5.
  return Selection().size() < MonsterModel::GetModel()->MonsterDic().size();
}

void SellMonsterSelectWindow::OnClickSellButton() {
  if (IsClosing()) return;
  if (!CheckSellMonsterNum()) return SellMonsterErrorDialog.Open();
  const auto open = [this](ConfirmSellMonsterWindow* window) {
    if (!window) return;
    window->Open();
    window->WhenOk(Bind(this, &SellMonsterSelectWindow::ExecSellMonsters));
  };
  // Bound to m_subscriptions, so a confirmation that is created only after this window was
  // disabled is not opened from here.
  UIManager::CreateUI<ConfirmSellMonsterWindow>(ResourceId::ConfirmSellMonsterWindow, Bind(&m_subscriptions, open));
}

void SellMonsterSelectWindow::OnClickReturnButton() { ReplaceWindow(*this, ResourceId::MonsterMenuWindow); }

void SellMonsterSelectWindow::ExecSellMonsters() {
  // Checked again, because the player's monsters may have changed while the confirmation was open.
  if (!CanSpendSelection()) return;
  // The ids are kept in the callback, because the selection may differ when the reply arrives and
  // OnSold must remove the monsters that were sent.
  const auto sold = [this, ids = SelectedIds()](const SellMonsterModelInfo& result) { OnSold(ids, result.UserCoin); };
  SellMonsterModel::GetModel()->RequestSellMonster(
      SelectedIds(), Bind(this, sold), [](const ResponseDataBase* reply) { return HandleSellError(reply); });
}

void SellMonsterSelectWindow::OnSold(const std::vector<int>& ids, int userCoin) {
  SellMonsterNotifyDialog.Open();
  PlaySE(m_sellSound);
  // The balance comes from the server's reply and is not worked out from the price shown.
  UserModel::GetModel()->Self()->SetCoin(userCoin);
  UserModel::GetModel()->Refresh();
  MonsterModel::GetModel()->RemoveMonsters(ids);
  InitializeLayoutUI();
}

}  // namespace fk
