#pragma once

#include "battle/protocol/responses.h"
#include "model/model_base.h"
#include "model/row_table.h"

namespace fk {

// Whether a block's mission has been cleared.
struct BlockMissionModelInfo {
  std::uint32_t missionId = 0;
  bool isMissionCleared = false;

  void UpdateInfo(const BlockCompletedResponse& completion) { *this = {completion.rawData.Missionid, true}; }
};

// The missions of the blocks played since the title.
class BlockMissionModel : public ObservableModel<BlockMissionModel> {
 public:
  // Never null: a block not seen before gets a mission that is not cleared.
  std::shared_ptr<BlockMissionModelInfo> BlockMissionInfo(const std::string& blockId) {
    return m_missions.Obtain(blockId);
  }
  // Applies to the block in play, and raises nothing.
  void UpdateBlockMissionModelInfo(const BlockCompletedResponse& completion);

 private:
  RowTable<BlockMissionModelInfo, std::string> m_missions;
};

}  // namespace fk
