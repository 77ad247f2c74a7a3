#pragma once

#include "model/monster/monster_model_info.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIEvolveBaseMonsterView;
class UITabContents;
struct EvolutionMonsterModelInfo;

// Shows the chosen monster above what it can evolve into, and sends the evolution.
class EvolutionTypeSelectWindow : public UIBase {
  FK_TYPE(EvolutionTypeSelectWindow);

 public:
  void Open() override;

 private:
  using Species = std::shared_ptr<MonsterData>;

  void InitializeLayoutUI();
  void OnClickReturnButton();
  void OnClickMonsterDetailButton(Species target);
  void OnClickEvolutionButton(Species target);
  void ExecEvolution(const MonsterData& target);
  static void OnEvolved(const EvolutionMonsterModelInfo& info);

  Ref<UIEvolveBaseMonsterView> m_evolveBaseView;
  // 0 is the layout for one target, and 1 that for several.
  Ref<UITabContents> m_switchEvolutionView;
  Ref<Node> m_noEvolutionMessage;
};

}  // namespace fk
