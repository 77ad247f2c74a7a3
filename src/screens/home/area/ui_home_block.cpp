/*
 * Draws one block of the home area: a frame that fits its place in the grid, and a mark for its
 * holder and the player's own completion. SetSize must come before SetBlockInfo, because the frame
 * is sized from m_size. A tap passes the block itself to the OnClick listeners, who read its data
 * through BlockInfo.
 */
#include "screens/home/area/ui_home_block.h"

#include "app/util/format.h"
#include "model/account/user_model.h"

namespace fk {
namespace {

struct Frame {
  const char* sprite;
  // In degrees, counterclockwise: 90 turns the top edge into the left one.
  int rotation;
};

// The pictures show the top left corner and the top edge, and are turned for the others.
constexpr Frame kFrames[3][3] = {
    {{"block_corner", 0}, {"block_edge", 0}, {"block_corner", 270}},
    {{"block_edge", 90}, {"block_center", 0}, {"block_edge", 270}},
    {{"block_corner", 90}, {"block_edge", 180}, {"block_corner", 180}},
};

// 0 for the first of a line, 2 for the last, and 1 between them.
int Third(int index, int count) { return index == 0 ? 0 : index == count - 1 ? 2 : 1; }

}  // namespace

FK_COMPONENT(UIHomeBlock, Component) {
  FK_FIELDS(m_widget, m_frameSprite, m_influenceSprite);
  FK_HANDLERS(OnClickBlock);
}

std::string UIHomeBlock::GetInfluenceSpriteName(eInfluenceType blockInfluence, bool isCleared,
                                                eInfluenceType selfInfluence) {
  // A player of the black influence never counts as completer, even on a cleared block. For a
  // player of influence 1 and a holder of influence 2, a cleared block gives "1_2" and an
  // uncleared one "0_2".
  const int completer = isCleared && selfInfluence != eInfluenceType::eBLACK ? static_cast<int>(selfInfluence) : 0;
  const int holder = static_cast<int>(blockInfluence);
  return completer == 0 && holder == 0 ? "" : Format("{0}_{1}", completer, holder);
}

void UIHomeBlock::SetSize(Vec2 size) {
  // Cut to whole units, so 130.6 becomes 130, and all three parts get the same size.
  m_size = {std::trunc(size.x), std::trunc(size.y)};
  m_widget->SetSize(m_size);
  m_influenceSprite->SetSize(m_size);
  m_frameSprite->SetSize(m_size);
}

void UIHomeBlock::SetBlockInfo(const HomeTopModelBlockInfo& blockInfo, int blockIdInArea) {
  m_blockInfo = blockInfo;
  m_blockIdInArea = blockIdInArea;
  const auto self = static_cast<eInfluenceType>(UserModel::GetModel()->Self()->InfluenceId);
  const std::string mark = GetInfluenceSpriteName(blockInfo.InfluenceType, blockInfo.IsComplete, self);
  m_influenceSprite->SetSpriteName(mark);
  m_influenceSprite->GetNode()->SetActive(!mark.empty());
  SetBlockSprite();
}

void UIHomeBlock::SetBlockSprite() {
  using Define::Area::BLOCK_NUM_X, Define::Area::BLOCK_NUM_Y;
  // Row and column come from the index by division and remainder. With five columns and rows,
  // index 9 is row 1, column 4, which gives kFrames[1][2], the right edge.
  const Frame& frame =
      kFrames[Third(m_blockIdInArea / BLOCK_NUM_X, BLOCK_NUM_Y)][Third(m_blockIdInArea % BLOCK_NUM_X, BLOCK_NUM_X)];
  m_frameSprite->SetSpriteName(frame.sprite);
  m_frameSprite->GetNode()->SetRotation(frame.rotation);
  // A quarter turn swaps the sides, so the size is swapped beforehand: for a cell of 130 by 100
  // the sprite gets 100 by 130 and covers the cell once turned.
  m_frameSprite->SetSize(frame.rotation % 180 == 0 ? m_size : Vec2(m_size.y, m_size.x));
}

}  // namespace fk
