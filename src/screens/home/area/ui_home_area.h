#pragma once

#include "engine/api.h"

namespace fk {

class UIHomeBlock;
class UIMapViewer;

// The player's area: its map, and its five by five blocks, each of which opens its detail.
class UIHomeArea : public Component {
  FK_TYPE(UIHomeArea);

 public:
  void ViewArea();

 private:
  void InitGrid();
  void UpdateMap();
  void UpdateBlocks();
  void CreateBlocks(std::size_t num);
  void OnSelectBlock(const UIHomeBlock& block);

  Ref<UIMapViewer> m_mapViewer;
  TemplatePtr m_blockPrefab;
  Ref<Grid> m_blockGrid;
  Ref<Panel> m_viewAreaPanel;
  std::vector<Ref<UIHomeBlock>> m_blocks;
  Lifetime m_selection;
};

}  // namespace fk
