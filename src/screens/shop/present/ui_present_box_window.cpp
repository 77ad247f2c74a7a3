/*
 * Pages through the presents of one box and requests their receipt. No copy of the list is kept
 * here: each update filters the model's presents by m_boxType, cuts out the current page and lays
 * it over a pool of rows. A receipt runs from a tap through ReceivePresents to the reply, which
 * starts a new list request and then shows the outcome. That outcome also records whether items or
 * monsters came in, and closing uses the record to reload those lists before the window goes.
 */
#include "screens/shop/present/ui_present_box_window.h"

#include <algorithm>

#include "app/widgets/ui_utility.h"
#include "model/item/item_model.h"
#include "model/monster/monster_model.h"
#include "screens/shop/present/ui_present_receive_confirm.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

using ReceiveState = ApiDefine::PresentReceiveState;
using Type = ApiDefine::PresentType;

bool AnyOf(const std::vector<ReceivePresentInfo>& presents, auto&& matches) {
  return std::ranges::any_of(presents, matches);
}

}  // namespace

FK_COMPONENT(UIPresentBoxWindow, UIBase) {
  FK_FIELDS(m_listItemPrefab, m_listGrid, m_scrollView, m_pageLabel, m_viewNumPerPage, m_switchContents,
            m_notExistPresentObjs);
  FK_HANDLERS(SwitchBoxType, OnClickSwitchBoxType, OnClickChangePrevPage, OnClickChangeNextPage,
              OnClickMultipleReceive);
}

void UIPresentBoxWindow::Open() {
  UIBase::Open();
  Init();
}

void UIPresentBoxWindow::Init() {
  m_isRequireUpdateMonsterList = m_isRequireUpdateItemList = false;
  for (Node* object : m_notExistPresentObjs) UIUtility::SetActive(object, false);
  m_currentPage = 0;
  m_boxType = BoxType::Unreceived;
  // Rows from an earlier opening are hidden until the new list arrives, but stay in the pool for
  // UpdateList to use again.
  for (UIPresentBoxItem* row : m_presentList) row->GetNode()->SetActive(false);
  ApplyBoxType();
  RefreshPresentList();
}

void UIPresentBoxWindow::RefreshPresentList() {
  m_isListing = true;
  PresentModel::GetModel()->RequestPresentList(Bind(this, [this](const ResponsePresentListData&) {
    m_isListing = false;
    // Forced, because the page number is often unchanged while its contents are not. The clamp
    // also matters here: with 11 presents and the second page open, receiving the last one leaves
    // 10, so page 1 becomes page 0.
    ChangePage(m_currentPage, true);
  }));
}

void UIPresentBoxWindow::SwitchBoxType(int boxType) {
  m_boxType = BoxType{boxType};
  ApplyBoxType();
  // The other box may have fewer pages, so the page goes back to the first before UpdateList
  // slices by it.
  m_currentPage = 0;
  UpdateList();
}

void UIPresentBoxWindow::OnClickSwitchBoxType() {
  SwitchBoxType(static_cast<int>(m_boxType == BoxType::Received ? BoxType::Unreceived : BoxType::Received));
}

void UIPresentBoxWindow::ApplyBoxType() { m_switchContents->UpdateTabContents(static_cast<int>(m_boxType)); }

void UIPresentBoxWindow::ChangePage(int targetPage, bool forceUpdate) {
  const int page = std::clamp(targetPage, 0, GetMaxPage());
  // On the first page the previous button asks for -1, which clamps to 0 and ends here without a
  // redraw.
  if (!forceUpdate && page == m_currentPage) return;
  m_currentPage = page;
  UpdateList();
}

int UIPresentBoxWindow::GetMaxPage() const {
  const int count = static_cast<int>(GetPresents().size());
  // This is the index of the last page, counted from zero: 10 presents at 10 a page give 0, and 11
  // give 1. An empty box also gives 0, which keeps the clamp in ChangePage valid.
  return count == 0 ? 0 : (count - 1) / m_viewNumPerPage;
}

UIPresentBoxWindow::Presents UIPresentBoxWindow::GetPresents() const {
  const bool isReceived = m_boxType == BoxType::Received;
  Presents presents = PresentModel::GetModel()->AllPresents().Where(
      [isReceived](const PresentModelInfo& present) { return present.IsRecieved == isReceived; });
  if (isReceived) {
    // Undated receipts go last; nullopt orders first, hence the reversed comparison of the negated keys.
    std::ranges::stable_sort(presents, [](const auto& a, const auto& b) {
      // When a date is missing, a precedes b only if a alone has one. Two undated presents compare
      // as equal, so the stable sort keeps them in the model's order.
      if (!a->ReceiptDate || !b->ReceiptDate) return a->ReceiptDate.has_value() && !b->ReceiptDate;
      return *a->ReceiptDate > *b->ReceiptDate;
    });
  }
  return presents;
}

UIPresentBoxWindow::Presents UIPresentBoxWindow::GetDispPresents() const {
  const Presents presents = GetPresents();
  const size_t first = static_cast<size_t>(m_currentPage) * m_viewNumPerPage;
  if (first >= presents.size()) return {};
  // The last page may be short: with 23 presents and page 2, first is 20 and last is 23 instead of
  // 30.
  const size_t last = std::min(presents.size(), first + m_viewNumPerPage);
  return {presents.begin() + static_cast<std::ptrdiff_t>(first), presents.begin() + static_cast<std::ptrdiff_t>(last)};
}

void UIPresentBoxWindow::UpdateList() {
  const Presents page = GetDispPresents();
  while (m_presentList.size() < page.size()) {
    auto* row = m_listItemPrefab->Instantiate<UIPresentBoxItem>(m_listGrid->GetNode());
    // The click handler is bound only when a row is made. Binding it on each update would make one
    // tap on a reused row request the receipt several times.
    row->OnClick += Bind(this, &UIPresentBoxWindow::OnReceivePresent);
    m_presentList.emplace_back(row);
  }
  // The pool never shrinks, so rows beyond the page are hidden instead of destroyed.
  for (size_t i = 0; i < m_presentList.size(); ++i) {
    m_presentList[i]->GetNode()->SetActive(i < page.size());
    if (i < page.size()) m_presentList[i]->SetPresent(page[i], static_cast<int>(m_boxType));
  }
  m_listGrid->Reposition();
  // Pages count from zero in the code and from one on screen, so an empty box gives 1 and 1.
  m_pageLabel->SetText(Format(m_presentNumText.Text(), m_currentPage + 1, GetMaxPage() + 1));
  for (Node* object : m_notExistPresentObjs) UIUtility::SetActive(object, page.empty());
  m_scrollView->ResetPosition();
}

void UIPresentBoxWindow::OnReceivePresent(UIPresentBoxItem* item) { ReceivePresents({item->PresentInfo()->Id}); }

void UIPresentBoxWindow::OnClickMultipleReceive() {
  const Presents page = GetDispPresents();
  if (page.empty()) return;
  std::vector<int> ids;
  for (const auto& present : page) ids.push_back(present->Id);
  ReceivePresents(std::move(ids));
}

// The connecting window goes with the receipt's reply, before the list that follows it has come: until then a tap
// would ask again for what has just been received.
void UIPresentBoxWindow::ReceivePresents(std::vector<int> presentIds) {
  if (m_isListing) return;
  m_isListing = true;
  PresentModel::GetModel()->RequestPresentReceive(
      presentIds, Bind(this, [this](const ResponsePresentReceiveData&) {
        // This keeps m_isListing raised until the list has arrived, so the block on further
        // receipts spans both requests without a gap.
        RefreshPresentList();
        ReceivePresentsResult(PresentModel::GetModel()->LastReceivedPresents());
      }));
}

void UIPresentBoxWindow::ReceivePresentsResult(const std::vector<ReceivePresentInfo>& presents) {
  const auto is = [](Type type, ReceiveState state) {
    return [=](const ReceivePresentInfo& present) { return present.Type == type && present.State == state; };
  };
  // One success is enough for the confirm window, and refusals beside it get no message of their
  // own. Without a success, a full monster box is reported before a full item box, and other
  // failures share a general message. An empty result shows nothing.
  if (AnyOf(presents, [](const auto& present) { return present.State == ReceiveState::Complete; })) {
    UIManager::CreateUI<UIPresentReceiveConfirm>(ResourceId::PresentReceiveConfirm,
                                                 Bind(this, [](UIPresentReceiveConfirm* window) {
                                                   if (window) window->Open();
                                                 }));
    // The flags accumulate over all receipts until Init clears them, so a later receipt of
    // monsters alone does not cancel the reload of items.
    m_isRequireUpdateItemList |= AnyOf(presents, [](const auto& present) { return present.Type == Type::Item; });
    m_isRequireUpdateMonsterList |= AnyOf(presents, [](const auto& present) { return present.Type == Type::Monster; });
  } else if (AnyOf(presents, is(Type::Monster, ReceiveState::OverBoxLimit))) {
    StartRoutine(ShowBoxFullWindow(ResourceId::LimitMonsterBoxWindow));
  } else if (AnyOf(presents, is(Type::Item, ReceiveState::OverBoxLimit))) {
    StartRoutine(ShowBoxFullWindow(ResourceId::ItemBoxExtensionWindow));
  } else if (AnyOf(presents, [](const auto& present) { return present.State != ReceiveState::Complete; })) {
    UICommonWindow::ShowConfirm(m_recieveFailedTitleText.Text(), m_recieveFailedMsgText.Text(), {}, true);
  }
}

Routine UIPresentBoxWindow::ShowBoxFullWindow(ResourceId id) {
  const Ref<UIBase> window = co_await UIManager::CreateUI<UIBase>(id);
  if (!window) co_return;
  window->Open();
  co_await Until([window] { return !window || window->IsClosed(); });
}

void UIPresentBoxWindow::Close() {
  // A window that is not active in the hierarchy closes at once, without the reloads.
  if (!GetNode()->IsActiveInHierarchy()) return UIBase::Close();
  if (m_closing || IsClosing()) return;
  m_closing = StartRoutine(CloseCoroutine());
}

Routine UIPresentBoxWindow::CloseCoroutine() {
  if (m_isRequireUpdateItemList) {
    Flag listed;
    ItemModel::GetModel()->RequestItemList(listed.Setter());
    co_await listed;
  }
  if (m_isRequireUpdateMonsterList) {
    Flag listed;
    MonsterModel::GetModel()->RequestMonsterList(listed.Setter());
    co_await listed;
  }
  // The base Close comes last, so the window stays open until the reloads it asked for have
  // answered, items first and then monsters.
  UIBase::Close();
}

}  // namespace fk
