#pragma once

#include "screens/home/frame/ui_header.h"

namespace fk {

// The header of a field: it adds the block points, whether the block is cleared, and whether it is day or night.
class UIFieldHeader : public UIHeader {
  FK_TYPE(UIFieldHeader);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRefreshHeaderSprites() override;
  void UpdateUserInfo() override;
  void UpdateBlockDetailsClear();
  void UpdateClearedSprites(bool isClear);

  Ref<Label> m_pointLabel;
  Ref<Sprite> m_clearedSprite, m_notClearedSprite;
  Ref<Sprite> m_daySprite, m_nightSprite;
};

}  // namespace fk
