#pragma once

#include <vector>

#include "model/master/text_master_model.h"
#include "screens/shop/present/ui_present_box_item.h"
#include "ui/framework/windows/resource_id.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// The presents that wait for the player and those already received, ten to a page. A tap on a row receives that
// present, and one button the whole page; afterwards the player sees what arrived, or why nothing did.
class UIPresentBoxWindow : public UIBase {
  FK_TYPE(UIPresentBoxWindow);

 public:
  FK_NESTED_ENUM(BoxType, Unreceived, Received);

  void Open() override;
  // Fetches the items and monsters again first, if a receipt brought any.
  void Close() override;

  void SwitchBoxType(int boxType);
  int GetMaxPage() const;
  int CurrentPage() const { return m_currentPage; }

 private:
  using Presents = std::vector<std::shared_ptr<PresentModelInfo>>;

  void Init();
  void RefreshPresentList();
  void OnClickSwitchBoxType();
  void OnClickChangePrevPage() { ChangePage(m_currentPage - 1, false); }
  void OnClickChangeNextPage() { ChangePage(m_currentPage + 1, false); }
  void OnClickMultipleReceive();
  void ChangePage(int targetPage, bool forceUpdate);
  Presents GetPresents() const;
  Presents GetDispPresents() const;
  void UpdateList();
  void ApplyBoxType();
  void OnReceivePresent(UIPresentBoxItem* item);
  void ReceivePresents(std::vector<int> presentIds);
  void ReceivePresentsResult(const std::vector<ReceivePresentInfo>& presents);
  Routine ShowBoxFullWindow(ResourceId id);
  Routine CloseCoroutine();

  TemplatePtr m_listItemPrefab;
  Ref<Grid> m_listGrid;
  Ref<ScrollView> m_scrollView;
  Ref<Label> m_pageLabel;
  int m_viewNumPerPage = 10;
  Ref<UITabContents> m_switchContents;
  std::vector<Ref<Node>> m_notExistPresentObjs;
  std::vector<Ref<UIPresentBoxItem>> m_presentList;
  int m_currentPage = 0;
  TextLoader m_presentNumText{1100, 11};
  TextLoader m_recieveFailedTitleText{1100, 12}, m_recieveFailedMsgText{1100, 13};
  BoxType m_boxType = BoxType::Unreceived;
  bool m_isRequireUpdateMonsterList = false, m_isRequireUpdateItemList = false;
  // While a receipt or a list is on its way: the rows may show presents that have gone meanwhile.
  bool m_isListing = false;
  RoutineHandle m_closing;
};

}  // namespace fk
