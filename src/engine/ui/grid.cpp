/*
 * Places the active children row by row, downwards, around the node.
 */
#include "engine/ui/grid.h"

#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(Grid, Component) {
  FK_PROPERTY("cell", m_cell);
  FK_PROPERTY("columns", m_columns);
  FK_PROPERTY("pivot", m_pivot);
}

void Grid::Reposition() {
  std::vector<Node*> cells = GetNode()->Children();
  std::erase_if(cells, [](Node* cell) { return !cell->IsActiveSelf(); });
  if (cells.empty()) return;
  const int count = static_cast<int>(cells.size());
  const int columns = m_columns > 0 ? std::min(m_columns, count) : count;
  const Vec2 last(columns - 1, (count - 1) / columns);
  const Vec2 pivot = PivotOffset(m_pivot);
  // In cells, y upwards. Five cells in 3 columns have `last` (2, 1); a pivot offset of (0.5, 0.5)
  // puts the first at (-1, 0.5) and the fifth at (0, -0.5).
  const Vec2 first(-last.x * pivot.x, last.y * (1 - pivot.y));
  for (int i = 0; i < count; ++i) cells[i]->SetPosition((first + Vec2(i % columns, -(i / columns))) * m_cell);
}

}  // namespace fk
