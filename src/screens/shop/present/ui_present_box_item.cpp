/*
 * Turns one present into the texts and the picture of a list row. SetPresent stores the shared
 * present before anything else, because the icon and time limit steps read it from the member and
 * take no argument. Treasure boxes and eggs are drawn as a named sprite, ordinary presents as a
 * UIIcon that is made on first need and then kept with the row. The time left is worked out
 * against the server clock once per SetPresent call, so it does not count down by itself.
 */
#include "screens/shop/present/ui_present_box_item.h"

#include "app/widgets/ui_utility.h"
#include "net/client/server_timer.h"
#include "screens/shop/present/present_icon.h"
#include "ui/framework/icons/ui_icon.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {
namespace {

constexpr int CATEGORY_NUM = 1100;
constexpr int kDaysText = 110, kHoursText = 111, kMinutesText = 112, kUnderAMinuteText = 113, kNoLimitText = 114;

using Kind = ApiDefine::PresentKind;

std::string LimitText(int key, int value) { return Format(MasterText(CATEGORY_NUM, key), value); }

}  // namespace

std::string ReceiptLimitText(std::optional<DateTime> limit, DateTime now) {
  using namespace std::chrono;
  if (!limit) return LimitText(kNoLimitText, 0);
  const seconds remaining = *limit - now;
  // The casts drop the remainder, so the text rounds down: 47 hours left reads as 1 day, and 90
  // minutes as 1 hour.
  if (const int days = static_cast<int>(duration_cast<std::chrono::days>(remaining).count()); days >= 1) {
    return LimitText(kDaysText, days);
  }
  if (const int hours = static_cast<int>(duration_cast<std::chrono::hours>(remaining).count()); hours >= 1) {
    return LimitText(kHoursText, hours);
  }
  // Minutes stay fractional for a strict comparison: 90 seconds is 1.5 and shows as 1, while
  // exactly 60 seconds, or a limit already past, falls through to the last text.
  if (const double minutes = duration<double, std::ratio<60>>(remaining).count(); minutes > 1.0) {
    return LimitText(kMinutesText, static_cast<int>(minutes));
  }
  return LimitText(kUnderAMinuteText, 0);
}

FK_COMPONENT(UIPresentBoxItem, Component) {
  FK_FIELDS(m_titleLabel, m_messageLabel, m_receiptLimitLabel, m_acquisitionAddressRoot, m_acquisitionAddressLabel,
            m_recvTimeText, m_switchView, m_presentIcon, m_iconPrefab, m_iconRoot, m_iconHeight, m_iconWidth,
            m_iconDepth);
  FK_HANDLERS(OnClickItem);
}

std::string UIPresentBoxItem::GetIconSpriteName(int kind) {
  switch (Kind{kind}) {
    case Kind::TreasureBox: return "treasure";
    case Kind::Egg: return "egg";
    default: return "";
  }
}

void UIPresentBoxItem::SetPresent(std::shared_ptr<PresentModelInfo> info, int boxType) {
  m_presentInfo = std::move(info);
  m_switchView->UpdateTabContents(boxType);
  SetIcon();
  SetReceiptLimit();
  m_titleLabel->SetText(Label::Escape(m_presentInfo->Title));
  m_messageLabel->SetText(Label::Escape(m_presentInfo->Message));
  m_acquisitionAddressLabel->SetText(Label::Escape(m_presentInfo->AcquisitionAddress));
  UIUtility::SetActive(m_acquisitionAddressRoot, !m_presentInfo->AcquisitionAddress.empty());
  if (const auto& date = m_presentInfo->ReceiptDate) m_recvTimeText.ExecTextSetterDateTimeFormat(*date);
}

UIIcon* UIPresentBoxItem::Icon() {
  if (!m_icon) m_icon = CreatePresentIcon(*m_iconPrefab, m_iconRoot, m_iconHeight, m_iconWidth, m_iconDepth, true);
  return m_icon;
}

void UIPresentBoxItem::SetIcon() {
  const Kind kind = m_presentInfo->Kind;
  if (kind == Kind::TreasureBox || kind == Kind::Egg) {
    // A reused row may have shown the other picture before, so each branch hides the one it does
    // not use.
    UIUtility::SetActive(m_icon, false);
    m_presentIcon->GetNode()->SetActive(true);
    UIUtility::SetSpriteName(m_presentIcon, GetIconSpriteName(static_cast<int>(kind)), true);
    return;
  }
  if (kind != Kind::Present) return;
  UIIcon* icon = Icon();
  m_presentIcon->GetNode()->SetActive(false);
  // A row from the pool would otherwise go on showing the icon of the present that it showed before.
  bool isKnown = false;
  if (m_presentInfo->Type == ApiDefine::PresentType::Monster) {
    if (auto monster = MonsterMasterModel::GetModel()->GetData(m_presentInfo->PresentId)) {
      icon->SetIcon(std::move(monster));
      isKnown = true;
    }
  } else if (m_presentInfo->Type == ApiDefine::PresentType::Item) {
    if (auto item = ItemMasterModel::GetModel()->GetItemData(m_presentInfo->PresentId)) {
      icon->SetIcon(std::move(item));
      isKnown = true;
    }
  }
  // A present id without a master row, or a type that is neither monster nor item, leaves isKnown
  // false and hides the icon.
  icon->GetNode()->SetActive(isKnown);
}

void UIPresentBoxItem::SetReceiptLimit() {
  m_receiptLimitLabel->SetText(
      ReceiptLimitText(m_presentInfo->ReceiptLimitDate, UnixTime::FromUnixTime(ServerTimer::Now())));
}

}  // namespace fk
