/*
 * Presents the completed part of the model's last receipt, either as one large entry or as a grid
 * of icons. Open drops the presents that did not complete, chooses the content by how many are
 * left and passes them on. Both contents draw through UIPresentReceiveItem, which makes its icon
 * once and refills it afterwards.
 */
#include "screens/shop/present/ui_present_receive_confirm.h"

#include "app/widgets/ui_utility.h"
#include "screens/shop/present/present_icon.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {

FK_COMPONENT(UIPresentReceiveItem, Component) {
  FK_FIELDS(m_numLabel, m_iconPrefab, m_iconRoot, m_iconHeight, m_iconWidth, m_iconDepth);
}

UIIcon* UIPresentReceiveItem::CreateIcon() {
  if (!m_icon) m_icon = CreatePresentIcon(*m_iconPrefab, m_iconRoot, m_iconHeight, m_iconWidth, m_iconDepth, true);
  return m_icon;
}

void UIPresentReceiveItem::SetIcon(const ReceivePresentInfo& info) {
  UIIcon* icon = CreateIcon();
  // Item data takes precedence over monster data, and the count is set whichever of them is there.
  if (info.ItemData) {
    icon->SetIcon(info.ItemData);
  } else if (info.MonsterData) {
    icon->SetIcon(info.MonsterData);
  }
  SetNum(info.Num);
}

void UIPresentReceiveItem::SetNum(int num) {
  m_numLabel->SetText(Format("x{0}", num));
  UIUtility::SetActive(m_numLabel, num > 1);
}

FK_COMPONENT(UIPresentReceiveSingleContent, Component) { FK_FIELDS(m_presentItem, m_presentNameText); }

void UIPresentReceiveSingleContent::Init(const ReceivePresentInfo& info) {
  m_presentItem->SetIcon(info);
  m_presentNameText.ExecTextSetterFormat(info.Name, info.Num);
}

FK_COMPONENT(UIPresentReceiveMultipleContent, Component) { FK_FIELDS(m_iconPrefab, m_iconGrid); }

void UIPresentReceiveMultipleContent::UpdateList(const std::vector<ReceivePresentInfo>& presents) {
  // Icons are added only when the pool is too small. After five presents, a list of three reuses
  // the first three icons and hides the other two.
  while (m_itemList.size() < presents.size()) {
    auto* item = m_iconPrefab->Instantiate<UIPresentReceiveItem>(m_iconGrid->GetNode());
    m_itemList.emplace_back(item);
  }
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    m_itemList[i]->GetNode()->SetActive(i < presents.size());
    if (i < presents.size()) m_itemList[i]->SetIcon(presents[i]);
  }
  m_iconGrid->Reposition();
}

FK_COMPONENT(UIPresentReceiveConfirm, UIBase) {
  FK_FIELDS(m_multipleContent, m_singleContent);
  FK_HANDLERS(OnClickClose);
}

void UIPresentReceiveConfirm::Open() {
  UIBase::Open();
  std::vector<ReceivePresentInfo> received;
  for (const ReceivePresentInfo& present : PresentModel::GetModel()->LastReceivedPresents()) {
    if (present.State == ApiDefine::PresentReceiveState::Complete) received.push_back(present);
  }
  // No completed present counts as multiple too: the empty list then hides every icon in the pool.
  const bool isSingle = received.size() == 1;
  m_multipleContent->GetNode()->SetActive(!isSingle);
  m_singleContent->GetNode()->SetActive(isSingle);
  if (isSingle) {
    m_singleContent->Init(received.front());
  } else {
    m_multipleContent->Init(received);
  }
}

}  // namespace fk
