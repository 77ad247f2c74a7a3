#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

class UITicker;

// The bar at the bottom of the main scenes: the ticker, and the buttons that switch between them.
class UIFooter : public UIBase {
  FK_TYPE(UIFooter);

 public:
  void Open() override;

  void OnClickHome();
  void OnClickMonster();
  void OnClickMap();
  void OnClickShop();
  void OnClickGacha();
  void OnClickMenu();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetTicker();

  Ref<UITicker> m_ticker;
};

}  // namespace fk
