/*
 * Draws the player's area as a map under a grid of blocks, and opens a block's detail when it is
 * tapped. ViewArea can run again at each change of the home data: it sizes the grid, moves the map
 * and refills the blocks, reusing those it has. A tap goes from the block's OnClick to
 * OnSelectBlock, which requests the detail, then creates the window, then fills it.
 */
#include "screens/home/area/ui_home_area.h"

#include "app/core/define.h"
#include "model/account/user_model.h"
#include "model/home/home_block_detail_model.h"
#include "screens/home/area/ui_home_block.h"
#include "screens/home/area/ui_home_block_detail_window.h"
#include "ui/framework/map/ui_map_viewer.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(UIHomeArea, Component) { FK_FIELDS(m_mapViewer, m_blockPrefab, m_blockGrid, m_viewAreaPanel); }

void UIHomeArea::ViewArea() {
  // Must come before UpdateBlocks, since new blocks take their size from the grid's cells.
  InitGrid();
  UpdateMap();
  UpdateBlocks();
}

void UIHomeArea::InitGrid() {
  // Divides the visible panel evenly: 650 by 500 in five columns and five rows gives cells of 130
  // by 100.
  m_blockGrid->SetCellSize(m_viewAreaPanel->ClipSize() / Vec2(Define::Area::BLOCK_NUM_X, Define::Area::BLOCK_NUM_Y));
  m_blockGrid->SetColumns(Define::Area::BLOCK_NUM_X);
}

void UIHomeArea::UpdateMap() {
  const auto self = UserModel::GetModel()->Self();
  m_mapViewer->DisplayMap(Define::Map::HOME_MAP_ZOOM, self->CapturedAreaLongitude, self->CapturedAreaLatitude,
                          Define::Area::HEIGHT_METRES);
}

void UIHomeArea::UpdateBlocks() {
  const std::vector<HomeTopModelBlockInfo>& blocks = HomeTopModel::GetModel()->HomeTopInfo().Blocks;
  CreateBlocks(blocks.size());
  for (std::size_t i = 0; i < m_blocks.size(); ++i) {
    // Blocks are never removed; those beyond the current data are only hidden, and come back when
    // the data grows.
    m_blocks[i]->GetNode()->SetActive(i < blocks.size());
    // The position in the list is also the block's place in the grid, from which it chooses its
    // frame.
    if (i < blocks.size()) m_blocks[i]->SetBlockInfo(blocks[i], static_cast<int>(i));
  }
  m_blockGrid->Reposition();
}

void UIHomeArea::CreateBlocks(std::size_t num) {
  while (m_blocks.size() < num) {
    auto* block = m_blockPrefab->Instantiate<UIHomeBlock>(m_blockGrid->GetNode());
    block->GetNode()->SetName("Block" + std::to_string(m_blocks.size()));
    block->OnClick += Bind(this, &UIHomeArea::OnSelectBlock);
    block->SetSize(m_blockGrid->CellSize());
    m_blocks.push_back(block);
  }
}

void UIHomeArea::OnSelectBlock(const UIHomeBlock& block) {
  // Only the block that was tapped last opens.
  m_selection.Renew();
  // The info is copied, because the block may be refilled with other data before the answer
  // arrives.
  const auto open = [info = block.BlockInfo()](UIHomeBlockDetailWindow* window) {
    if (!window) return;
    // The selection is stored only once there is a window to show it.
    UserModel::GetModel()->SetSelectedBlockIdInHome(info.BlockId);
    window->Open(HomeBlockDetailModel::GetModel()->HomeBlockInfo(), info.InfluenceType, info.IsComplete);
  };
  HomeBlockDetailModel::GetModel()->RequestHomeBlockDetail(
      block.BlockInfo().BlockId, Bind(&m_selection, [this, open](const ResponseHomeDetailData&) {
        UIManager::CreateUI<UIHomeBlockDetailWindow>(ResourceId::HomeBlockDetailWindow, Bind(this, open));
      }));
}

}  // namespace fk
