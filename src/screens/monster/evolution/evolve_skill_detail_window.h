#pragma once

#include "engine/api.h"
#include "model/master/monster_master_model.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Describes the skills of an evolution's target. It is destroyed when it has closed.
class EvolveSkillDetailWindow : public UIBase {
  FK_TYPE(EvolveSkillDetailWindow);

 public:
  using UIBase::Open;
  // Null entries are left out.
  void Open(const std::vector<std::shared_ptr<SkillData>>& skills);

 private:
  void OnClickOkButton() { Close(); }

  Ref<Grid> m_grid;
  TemplatePtr m_skillPrefab;
};

}  // namespace fk
