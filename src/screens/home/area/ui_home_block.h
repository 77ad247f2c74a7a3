#pragma once

#include "engine/api.h"
#include "model/home/home_top_model.h"

namespace fk {

// One block of the home area: its piece of the grid, who holds it, and whether the player has completed it.
class UIHomeBlock : public Component {
  FK_TYPE(UIHomeBlock);

 public:
  // Empty for a block that bears no mark.
  static std::string GetInfluenceSpriteName(eInfluenceType blockInfluence, bool isCleared,
                                            eInfluenceType selfInfluence);

  void SetSize(Vec2 size);
  void SetBlockInfo(const HomeTopModelBlockInfo& blockInfo, int blockIdInArea);
  const HomeTopModelBlockInfo& BlockInfo() const { return m_blockInfo; }
  int BlockIdInArea() const { return m_blockIdInArea; }
  void OnClickBlock() { OnClick(*this); }

  Event<const UIHomeBlock&> OnClick;

 private:
  void SetBlockSprite();

  Ref<Widget> m_widget;
  Ref<Sprite> m_frameSprite;
  Ref<Sprite> m_influenceSprite;
  HomeTopModelBlockInfo m_blockInfo;
  int m_blockIdInArea = 0;
  Vec2 m_size;
};

}  // namespace fk
