/*
 * Adds the state of the current block to the common header. Whether the block is cleared comes
 * from two sources: the home model's block list when the header is enabled, and the block mission
 * model's change event from then on. Both end in UpdateClearedSprites. The handler is bound to
 * this object on enable and removed through it on disable, so the two must stay paired.
 */
#include "screens/home/field/ui_field_header.h"

#include "app/util/format.h"
#include "app/widgets/ui_utility.h"
#include "model/account/user_model.h"
#include "model/field/block_mission_model.h"
#include "model/home/home_top_model.h"
#include "model/monster/game_timer.h"

namespace fk {

FK_COMPONENT(UIFieldHeader, UIHeader) {
  FK_FIELDS(m_pointLabel, m_clearedSprite, m_notClearedSprite, m_daySprite, m_nightSprite);
}

void UIFieldHeader::OnEnable() {
  UIHeader::OnEnable();
  UpdateBlockDetailsClear();
  BlockMissionModel::GetModel()->OnChange += Bind(this, [this](BlockMissionModel& model) {
    UpdateClearedSprites(model.BlockMissionInfo(UserModel::GetModel()->PlayingBlockId())->isMissionCleared);
  });
}

void UIFieldHeader::OnDisable() {
  UIHeader::OnDisable();
  BlockMissionModel::GetModel()->OnChange -= this;
}

// Each sprite has its own test, so a time that is neither Day nor Night hides both.
void UIFieldHeader::OnRefreshHeaderSprites() {
  const ApiDefine::PowerUpTimeType time = GameTimer::instance()->PowerUpTimeType.Value();
  UIUtility::SetActive(m_daySprite, time == ApiDefine::PowerUpTimeType::Day);
  UIUtility::SetActive(m_nightSprite, time == ApiDefine::PowerUpTimeType::Night);
}

void UIFieldHeader::UpdateUserInfo() {
  UIHeader::UpdateUserInfo();
  UIUtility::SetLabel(m_pointLabel, Format("{0}pt", UserModel::GetModel()->Self()->BlockPoint));
}

void UIFieldHeader::UpdateBlockDetailsClear() {
  const auto& blocks = HomeTopModel::GetModel()->HomeTopInfo().Blocks;
  const auto block =
      std::ranges::find(blocks, UserModel::GetModel()->PlayingBlockId(), &HomeTopModelBlockInfo::BlockId);
  // A block that is not in the list leaves the sprites as they were.
  if (block != blocks.end()) UpdateClearedSprites(block->IsComplete);
}

void UIFieldHeader::UpdateClearedSprites(bool isClear) {
  UIUtility::SetActive(m_clearedSprite, isClear);
  UIUtility::SetActive(m_notClearedSprite, !isClear);
}

}  // namespace fk
