#pragma once

#include <vector>

#include "model/item/present_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIIcon;

// The icon of one received present, with its count when there is more than one.
class UIPresentReceiveItem : public Component {
  FK_TYPE(UIPresentReceiveItem);

 public:
  void SetIcon(const ReceivePresentInfo& info);
  void SetNum(int num);

 private:
  UIIcon* CreateIcon();

  Ref<Label> m_numLabel;
  TemplatePtr m_iconPrefab;
  Ref<Node> m_iconRoot;
  int m_iconHeight = 75, m_iconWidth = 75, m_iconDepth = 5;
  Ref<UIIcon> m_icon;
};

// One received present, large, under its name and count.
class UIPresentReceiveSingleContent : public Component {
  FK_TYPE(UIPresentReceiveSingleContent);

 public:
  static constexpr int CATEGORY_NUM = 1130;

  void Init(const ReceivePresentInfo& info);

 private:
  Ref<UIPresentReceiveItem> m_presentItem;
  TextSetterData m_presentNameText;
};

// Several received presents side by side.
class UIPresentReceiveMultipleContent : public Component {
  FK_TYPE(UIPresentReceiveMultipleContent);

 public:
  void Init(const std::vector<ReceivePresentInfo>& presents) { UpdateList(presents); }
  void UpdateList(const std::vector<ReceivePresentInfo>& presents);

 private:
  TemplatePtr m_iconPrefab;
  Ref<Grid> m_iconGrid;
  std::vector<Ref<UIPresentReceiveItem>> m_itemList;
};

// Shows what the last receipt brought: the presents that arrived, whatever became of the others.
class UIPresentReceiveConfirm : public UIBase {
  FK_TYPE(UIPresentReceiveConfirm);

 public:
  void Open() override;

 private:
  void OnClickClose() { Close(); }

  Ref<UIPresentReceiveMultipleContent> m_multipleContent;
  Ref<UIPresentReceiveSingleContent> m_singleContent;
};

}  // namespace fk
