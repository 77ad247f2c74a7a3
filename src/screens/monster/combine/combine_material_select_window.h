#pragma once

#include "screens/monster/combine/combine_result_window.h"
#include "screens/monster/selection/multi_monster_select_window.h"

namespace fk {

class UICombinePreview;
struct ResponseMonsterData;

// The second step of combining: picks the materials under a preview of what they give, and sends the request.
class CombineMaterialSelectWindow : public MultiMonsterSelectWindow {
  FK_TYPE(CombineMaterialSelectWindow);

 public:
  void Open() override;
  // Starts over with the same base and no materials.
  void InitializeLayoutUI();

 private:
  void OnEnable() override;

  const MonsterModelInfoList& Selection() const override;
  void AddMonster(const MonsterModelInfoPtr& monster) override;
  void RemoveMonster(const MonsterModelInfoPtr& monster, bool notify) override;
  bool IsSelectionFull() const override;
  void OnSelectionChanged() override;

  static bool CheckPossessionCoin();
  void OnClickOkButton();
  void OnClickReturnButton();
  void OnClickCombineOK();
  void OnCombined(const ResponseMonsterData& combined, int coin, const std::vector<int>& materialIds);
  void OnResultSelected(CombineResultWindow::SelectedEvent choice);

  Ref<UICombinePreview> m_combinePreviewUI;
};

}  // namespace fk
