#pragma once

#include <vector>

#include "model/item/present_model.h"
#include "ui/framework/rig/rig_model.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIIcon;

// One small treasure box or egg of the grid, with what it held and how many.
class UIMultipleOpenPresentItem : public Component {
  FK_TYPE(UIMultipleOpenPresentItem);

 public:
  Routine Init(ReceivePresentInfo info);
  void PlayAnimation();
  void Hide();
  void Show();
  float OpenAnimDuration() const;

 private:
  void SetIcon();

  Ref<Label> m_numLabel;
  Ref<RigModel> m_presentModel;
  float m_openTreasureAnimDuration = 0.6f, m_openEggAnimDuration = 0.7f;
  TemplatePtr m_iconPrefab;
  Ref<Node> m_iconRoot;
  int m_iconHeight = 80, m_iconWidth = 80, m_iconDepth = 4;
  Ref<UIIcon> m_icon;
  SkeletonDataPtr m_treasureBoxSkeleton, m_eggSkeleton;
  ReceivePresentInfo m_presentInfo;
};

// Opens several treasure boxes and eggs side by side, one after another. The finish action runs once the window has
// closed.
class UIMultipleOpenPresent : public UIBase {
  FK_TYPE(UIMultipleOpenPresent);

 public:
  // Plain presents are left out: they hold nothing to open.
  using UIBase::Open;
  void Open(const std::vector<ReceivePresentInfo>& presentInfos, Action onFinish);

 private:
  void OnClickSkip() { Close(); }
  Routine OpenCoroutine();

  TemplatePtr m_presentItemPrefab;
  Ref<Grid> m_listGrid;
  Ref<Node> m_tapButtonObj, m_skipButtonObj;
  float m_openStartDelay = 0.4f, m_openInterval = 0.15f;
  std::vector<ReceivePresentInfo> m_presentInfos;
  std::vector<Ref<UIMultipleOpenPresentItem>> m_itemList;
};

}  // namespace fk
