/*
 * Draws one map area as a grid of equal blocks and tints those the player has completed. Init
 * sizes the frame and creates the blocks untinted, so UpdateTerritory has to come after it.
 * UpdateTerritory then pairs blocks with model entries by index and gives each block the player's
 * influence or 0.
 */
#include "screens/home/navi/ui_navi_area.h"

#include "app/core/define.h"
#include "model/account/user_model.h"

namespace fk {

FK_COMPONENT(UINaviAreaBlock, Component) { FK_FIELDS(m_frameSprite, m_influenceSprite); }

void UINaviAreaBlock::Init(Vec2 size) {
  m_frameSprite->SetSize(size);
  m_influenceSprite->SetSize(size);
  SetInfluence(0);
}

void UINaviAreaBlock::SetInfluence(int influenceId) {
  m_influenceSprite->GetNode()->SetActive(influenceId != 0);
  // The sprite's name is the bare id, so influence 2 selects the sprite "2".
  m_influenceSprite->SetSpriteName(std::to_string(influenceId));
}

FK_COMPONENT(UINaviArea, Component) { FK_FIELDS(m_frameSprite, m_blockGrid, m_blockPrefab); }

void UINaviArea::Init(Vec2 size) {
  using Define::Area::BLOCK_NUM_X, Define::Area::BLOCK_NUM_Y;
  const Vec2 blockSize = size / Vec2(BLOCK_NUM_X, BLOCK_NUM_Y);
  m_frameSprite->SetSize(size);
  CreateBlocks(static_cast<std::size_t>(BLOCK_NUM_X) * BLOCK_NUM_Y);
  for (UINaviAreaBlock* block : m_blockList) block->Init(blockSize);
  m_blockGrid->SetColumns(BLOCK_NUM_X);
  m_blockGrid->SetCellSize(blockSize);
  m_blockGrid->Reposition();
}

void UINaviArea::CreateBlocks(std::size_t num) {
  // Blocks from an earlier Init are kept, so a second call resizes them and adds none.
  while (m_blockList.size() < num) {
    m_blockList.push_back(m_blockPrefab->Instantiate<UINaviAreaBlock>(m_blockGrid->GetNode()));
  }
}

void UINaviArea::UpdateTerritory(const std::vector<NaviModelBlockInfo>& blockInfos) {
  const int influenceId = UserModel::GetModel()->Self()->InfluenceId;
  for (std::size_t i = 0; i < m_blockList.size(); ++i) {
    // Blocks without an entry count as not completed: with 3 entries, those from index 3 on lose
    // their tint.
    m_blockList[i]->SetInfluence(i < blockInfos.size() && blockInfos[i].IsComplete ? influenceId : 0);
  }
}

}  // namespace fk
