#pragma once

#include <memory>

#include "model/item/present_model.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

class UIIcon;
class UITabContents;

// How long a present still waits, in the largest unit that fits; without a limit it waits for ever.
std::string ReceiptLimitText(std::optional<DateTime> limit, DateTime now);

// One row of the present box: what the present holds, who sent it and why, and how long it waits.
class UIPresentBoxItem : public Component {
  FK_TYPE(UIPresentBoxItem);

 public:
  void SetPresent(std::shared_ptr<PresentModelInfo> info, int boxType);
  const std::shared_ptr<PresentModelInfo>& PresentInfo() const { return m_presentInfo; }
  // An empty name for any kind but treasure boxes and eggs.
  static std::string GetIconSpriteName(int kind);

  Event<UIPresentBoxItem*> OnClick;

 private:
  void OnClickItem() { OnClick(this); }
  void SetIcon();
  void SetReceiptLimit();
  UIIcon* Icon();

  Ref<Label> m_titleLabel, m_messageLabel, m_receiptLimitLabel;
  Ref<Node> m_acquisitionAddressRoot;
  Ref<Label> m_acquisitionAddressLabel;
  TextSetterData m_recvTimeText;
  Ref<UITabContents> m_switchView;
  Ref<Sprite> m_presentIcon;
  TemplatePtr m_iconPrefab;
  Ref<Node> m_iconRoot;
  int m_iconHeight = 96, m_iconWidth = 96, m_iconDepth = 3;
  std::shared_ptr<PresentModelInfo> m_presentInfo;
  Ref<UIIcon> m_icon;
};

}  // namespace fk
