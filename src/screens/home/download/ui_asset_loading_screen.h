#pragma once

#include "ui/framework/widgets/ui_gauge.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Brings the master data and the bundles on the device up to date, and then sends the player on.
class UIAssetLoadingScreen : public UIBase {
  FK_TYPE(UIAssetLoadingScreen);

 public:
  static constexpr int CATEGORY_NUM = 110;
  static constexpr double DISP_TIME_MINIMUM_SEC = 3;

  void Open() override;

 private:
  Routine AssetDownloadProc();
  Routine DownloadAssetBundlesCoroutine();
  void SetMessage(int key);
  void UpdateLoadingProgress(int totalFileNum, int loadedFileNum);

  Ref<Label> m_messageLabel, m_loadFileNumLabel, m_loadPercentageLabel;
  Ref<UIGauge> m_loadingGauge;
};

}  // namespace fk
