/*
 * Files a cleared mission under the block id that UserModel holds as playing, so that id must be
 * set beforehand.
 */
#include "model/field/block_mission_model.h"

#include "model/account/user_model.h"

namespace fk {

void BlockMissionModel::UpdateBlockMissionModelInfo(const BlockCompletedResponse& completion) {
  BlockMissionInfo(UserModel::GetModel()->PlayingBlockId())->UpdateInfo(completion);
}

}  // namespace fk
