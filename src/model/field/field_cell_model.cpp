/*
 * Keeps a running total for each influence as cells change hands, and raises events for the totals
 * and for a new leader.
 */
#include "model/field/field_cell_model.h"

#include <algorithm>
#include <utility>

namespace fk {

void FieldCellModel::UpdateCell(CellId cellId, eInfluenceType influence) {
  const auto gainer = static_cast<std::size_t>(influence);
  if (cellId >= m_cells.size() || gainer >= kInfluenceCount || m_cells[cellId] == influence) return;

  const eInfluenceType previous = std::exchange(m_cells[cellId], influence);
  // Cells start with no influence but its total starts at 0, so the first capture takes it to -1;
  // listeners are told 0 while the stored total stays negative.
  OnInfluenceTotalChanged(previous, std::max(0, --m_totals[static_cast<std::size_t>(previous)]));
  OnInfluenceTotalChanged(influence, ++m_totals[gainer]);
  const eInfluenceType leader = WinningInfluence();
  if (std::exchange(m_announcedLeader, leader) != leader) OnWinningInfluenceChanged(leader);
}

void FieldCellModel::Reset() {
  // Only the totals are announced here. The next leader is compared with the default influence.
  m_announcedLeader = {};
  m_cells = {};
  for (std::size_t influence = 0; influence < kInfluenceCount; ++influence) {
    m_totals[influence] = 0;
    OnInfluenceTotalChanged(static_cast<eInfluenceType>(influence), 0);
  }
}

eInfluenceType FieldCellModel::WinningInfluence() const {
  std::size_t leader = 0;
  for (std::size_t influence = 1; influence < kInfluenceCount; ++influence) {
    if (m_totals[influence] >= m_totals[leader]) leader = influence;
  }
  return static_cast<eInfluenceType>(leader);
}

}  // namespace fk
