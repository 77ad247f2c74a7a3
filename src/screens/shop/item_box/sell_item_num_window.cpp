/*
 * Lets the player choose a sale count and passes it on to a confirmation window. The slider and
 * the plus and minus buttons both go through UpdateCount, which limits the count and refreshes the
 * texts and the sell button. The caller's sell callback travels on to the confirmation window and
 * runs only from there.
 */
#include "screens/shop/item_box/sell_item_num_window.h"

#include <algorithm>
#include <cmath>

#include "app/core/logger.h"
#include "screens/shop/item_box/confirm_sell_item_window.h"
#include "screens/shop/item_use/ui_item_detail.h"
#include "screens/shop/streak_clicker/streak_clicker.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

int64_t CalcTotalSellPrice(const ItemModelInfo& item, int count) {
  const auto master = item.Master();
  // The count is widened before multiplying: 50,000 items at 100,000 coins make 5,000,000,000,
  // more than a 32-bit int holds.
  return master ? int64_t{count} * master->SellPrice : 0;
}

FK_COMPONENT(SellItemNumWindow, UIBase) {
  FK_FIELDS(m_itemDetail, m_sellPriceOnceText, m_sellNumText, m_coinNumText, m_slider, m_plusButton, m_minusButton,
            m_sellButtonSwitch);
  FK_HANDLERS(OnChangeSliderValue, OnClickCancelButton, OnClickSellButton);
}

void SellItemNumWindow::Open(std::shared_ptr<ItemModelInfo> itemInfo, Callback<void(int)> onClickSellButton,
                             Action onClickCancelButton) {
  UIBase::Open();
  onClickSellButtonEvent = std::move(onClickSellButton);
  onClickCancelButtonEvent = std::move(onClickCancelButton);
  m_itemInfo = std::move(itemInfo);
  m_sellCount = 0;
  m_plusButton->SetClickEvent(Bind(this, [this](int clicks) { OnClickNumSelectButton(clicks); }));
  m_minusButton->SetClickEvent(Bind(this, [this](int clicks) { OnClickNumSelectButton(-clicks); }));
  InitUI();
}

// The slider has a place for every count from 0 to the number owned.
void SellItemNumWindow::InitUI() {
  if (!m_itemInfo) return Logger::Error("ItemModelInfoがnull");
  if (const auto master = m_itemInfo->Master()) {
    m_itemDetail->SetItem(*master, m_itemInfo->Num);
    m_sellPriceOnceText.ExecTextSetterFormat(master->SellPrice);
  }
  // Set without notifying, so that OnChangeSliderValue does not run in the middle of the set-up.
  m_slider->SetValueWithoutNotify(0);
  // Owning 4 gives 5 steps, for the counts 0 to 4.
  m_slider->SetNumberOfSteps(OwnedCount() < 1 ? 0 : OwnedCount() + 1);
  UpdateCount(m_sellCount);
}

// Reads m_itemInfo without a check, so callers must have ruled out null.
void SellItemNumWindow::UpdateCount(int count) {
  m_sellCount = std::clamp(count, 0, OwnedCount());
  m_sellNumText.ExecTextSetterFormat(m_sellCount);
  m_coinNumText.ExecTextSetterFormat(CalcTotalSellPrice(*m_itemInfo, m_sellCount));
  m_sellButtonSwitch->UpdateTabContents(m_sellCount > 0 ? 1 : 0);
}

// Rounded, since the value of a place is a fraction that floats do not hold exactly.
void SellItemNumWindow::OnChangeSliderValue() {
  if (!m_itemInfo) return;
  // With 3 owned, the place for 2 has a value near 0.6667; times 3 and rounded, it gives 2, where
  // cutting off the fraction could give 1.
  UpdateCount(ToInt(std::round(static_cast<double>(m_slider->Value()) * OwnedCount())));
}

void SellItemNumWindow::OnClickNumSelectButton(int addCount) {
  if (!m_itemInfo) return Logger::Error("ItemModelInfoがnull");
  // Added as doubles, so a large step cannot overflow an int before UpdateCount limits it.
  UpdateCount(ToInt(static_cast<double>(m_sellCount) + addCount));
  // Moves the slider to match, 3 of 4 being 0.75, without feeding the change back. The lower bound
  // of 1 avoids dividing by zero when none are owned.
  m_slider->SetValueWithoutNotify(static_cast<float>(m_sellCount) / static_cast<float>(std::max(1, OwnedCount())));
}

void SellItemNumWindow::OnClickCancelButton() {
  if (IsClosing()) return;
  Close();
  if (onClickCancelButtonEvent) onClickCancelButtonEvent();
}

void SellItemNumWindow::OnClickSellButton() {
  if (IsClosing() || m_sellCount < 1) return;
  Close();
  // Copies what it needs, since this window is closing when the next one arrives.
  const auto open = [item = m_itemInfo, count = m_sellCount, onSell = onClickSellButtonEvent](auto* window) {
    if (!window) return;
    window->SetSellItemInfo(item, count);
    window->Open();
    window->onClickSellItemEvent = Unowned([onSell, count] {
      if (onSell) onSell(count);
    });
    // Cancelling there only closes that window; this window's own cancel callback is not run.
    window->onClickCancelEvent = {};
  };
  UIManager::CreateUI<ConfirmSellItemWindow>(ResourceId::ConfirmSellItemWindow, Unowned(open));
}

}  // namespace fk
