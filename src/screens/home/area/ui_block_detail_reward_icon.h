#pragma once

#include "engine/api.h"
#include "model/home/home_block_detail_model.h"

namespace fk {

class UIIcon;

// One reward for completing a block, marked once the player has it.
class UIBlockDetailRewardIcon : public Component {
  FK_TYPE(UIBlockDetailRewardIcon);

 public:
  void SetIcon(const HomeBlockRewardInfo& info, bool isCleared);

 private:
  void CreateIcon();

  TemplatePtr m_iconPrefab;
  Ref<Node> m_iconRoot;
  int m_iconHeight = 87;
  int m_iconWidth = 87;
  int m_iconDepth = 10;
  Ref<Sprite> m_getSprite;
  Ref<UIIcon> m_icon;
};

}  // namespace fk
