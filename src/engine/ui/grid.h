#pragma once

#include "engine/ui/widget.h"

namespace fk {

// Lays its node's active children out in rows, when it starts and when asked to. The pivot is that of the cells'
// centres: with TopLeft the first cell is centred on the node.
class Grid : public Component {
  FK_TYPE(Grid);

 public:
  void Reposition();

  Vec2 CellSize() const { return m_cell; }
  void SetCellSize(Vec2 size) { m_cell = size; }
  Pivot GetPivot() const { return m_pivot; }
  // 0 puts everything in one row.
  int Columns() const { return m_columns; }
  void SetColumns(int columns) { m_columns = columns; }

 private:
  void Start() override { Reposition(); }

  Vec2 m_cell{100, 100};
  int m_columns = 0;
  Pivot m_pivot = Pivot::TopLeft;
};

}  // namespace fk
