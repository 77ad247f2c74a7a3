#pragma once

#include <array>

#include "battle/protocol/messages.h"
#include "model/model_base.h"

namespace fk {

// Who holds each cell of the block in play, how many each influence holds, and which one leads.
class FieldCellModel : public Model<FieldCellModel> {
 public:
  Event<eInfluenceType, int> OnInfluenceTotalChanged;
  Event<eInfluenceType> OnWinningInfluenceChanged;

  // A cell outside the block, or an unknown influence, is ignored.
  void UpdateCell(CellId cellId, eInfluenceType influence);
  void Reset();
  // A tie goes to the later influence, so that black leads an empty block.
  eInfluenceType WinningInfluence() const;

 private:
  static constexpr std::size_t kInfluenceCount = static_cast<std::size_t>(eInfluenceType::eBLACK) + 1;

  std::array<eInfluenceType, kBlockCells> m_cells{};
  // The total of no influence starts at 0 like the others, and so runs below it.
  std::array<int, kInfluenceCount> m_totals{};
  eInfluenceType m_announcedLeader{};
};

}  // namespace fk
