/*
 * Reuses the preview's count to replay a finished combination, with the experience taken from the
 * received result instead of the chosen materials.
 */
#include "screens/monster/combine/ui_combine_result_status.h"

#include "engine/animation/animation.h"
#include "model/monster/combine_monster_model.h"

namespace fk {

FK_COMPONENT(UICombineResultStatus, UICombinePreview) { FK_FIELDS(m_maxLevelText, m_levelUpAnimation); }

void UICombineResultStatus::InitializeUI(MonsterModelInfoPtr base) {
  UICombinePreview::InitializeUI(base);
  m_levelUpAnimation->GetNode()->SetActive(false);
  if (base && base->Master()) m_maxLevelText.ExecTextSetterFormat(base->Master()->MaxLevel);
}

int UICombineResultStatus::CalcCombineExp() const {
  // PreviewExp adds the base's experience back, so the count ends exactly on the received total.
  // Without a result the gain is 0.
  const auto& result = CombineMonsterModel::GetModel()->LastReceivedCombineData();
  return result ? result->CombinedMonster.Exp - m_baseMonsterInfo->Exp : 0;
}

void UICombineResultStatus::OnLevelUp() {
  // InitializeUI has hidden the node, so it must be shown again.
  m_levelUpAnimation->GetNode()->SetActive(true);
  m_levelUpAnimation->Play("pop");
}

}  // namespace fk
