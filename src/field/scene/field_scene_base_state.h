#pragma once

#include <vector>

#include "battle/protocol/enums.h"
#include "field/presentation/effects/effect_table.h"
#include "field/tutorial/tutorial_scene_state.h"

namespace fk {

class CellViewPanel;
class EmptyCellInput;
class TreasureViewPanel;
class UIFieldMonsterBox;
class UIMapViewer;

// What a real block and the field tutorial share: the sounds, the board, the windows and the effects, loaded one after
// another behind the curtain.
class FieldSceneBaseState : public TutorialSceneState {
 public:
  void OnEnter() override;
  void OnExit() override;
  Routine OnUpdate() override;

 protected:
  virtual std::vector<Routine> GetInitSequence() = 0;
  // Binds, or unbinds, a press on a cell to a placement and a monster's steps to the cells. An override calls this too.
  virtual void RegisterCallbacks(bool isEnabled);

  // The routines with which every field's sequence begins.
  std::vector<Routine> GetCommonInitSequence(bool isEnableBoxScrollView);
  Routine RunInitSequence();
  void UpdateBgm(eInfluenceType winningInfluence);

  Ref<Node> m_uiRootField;
  Ref<CellViewPanel> m_cellViewPanel;
  Ref<TreasureViewPanel> m_treasureViewPanel;
  Ref<EmptyCellInput> m_emptyCellInputPanel;
  Ref<UIMapViewer> m_fieldMapPanel;
  Ref<UIFieldMonsterBox> m_uiMonsterBox;

 private:
  Routine RequestBlockCenter();
  Routine LoadUIRootField();
  Routine LoadFieldHeader();
  Routine LoadFieldMonsterBox(bool isEnableBoxScrollView);
  Routine RefreshMonsterList();
  Routine InitFieldEffects();

  void SetUpUIRoot(const Template& asset);
  void LoadAndInitRigEffect(const EffectRow<Define::Effect::Rig>& row);
  void LoadAndInitPrefabEffect(const EffectRow<Define::Effect::Prefab>& row);
  template <class Asset, class Use>
  void LoadCounted(const std::string& bundle, const std::string& asset, Use use);
  bool IsLoading() const;

  int m_loadRequestCount = 0;
};

}  // namespace fk
