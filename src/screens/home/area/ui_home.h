#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIHomeArea;

// The home screen: the player's area, and whether it is day or night.
class UIHome : public UIBase {
  FK_TYPE(UIHome);

 public:
  void Open() override;

  void OnClickHelpButton();
  void OnQuitApplocation();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshTimeTypeSprites();

  Ref<UIHomeArea> m_homeArea;
  Ref<Sprite> m_daySprite;
  Ref<Sprite> m_nightSprite;
  Lifetime m_subscriptions;
};

}  // namespace fk
