#pragma once

#include "engine/api.h"
#include "model/map/navi_model.h"

namespace fk {

// One block on the territory map.
class UINaviAreaBlock : public Component {
  FK_TYPE(UINaviAreaBlock);

 public:
  void Init(Vec2 size);
  // 0 takes the tint off.
  void SetInfluence(int influenceId);

 private:
  Ref<Sprite> m_frameSprite;
  Ref<Sprite> m_influenceSprite;
};

// One area on the territory map. The blocks that the player has completed are in the player's colour.
class UINaviArea : public Component {
  FK_TYPE(UINaviArea);

 public:
  void Init(Vec2 size);
  void UpdateTerritory(const std::vector<NaviModelBlockInfo>& blockInfos);

 private:
  void CreateBlocks(std::size_t num);

  Ref<Sprite> m_frameSprite;
  Ref<Grid> m_blockGrid;
  TemplatePtr m_blockPrefab;
  std::vector<Ref<UINaviAreaBlock>> m_blockList;
};

}  // namespace fk
