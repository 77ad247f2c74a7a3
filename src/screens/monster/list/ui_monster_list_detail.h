#pragma once

#include "engine/api.h"
#include "model/monster/monster_model_info.h"

namespace fk {

class UIFavoriteSelecter;
class UIMonsterParamBase;
class UIRigModelView;
class UITabContents;

// The monster list's card for the selected monster, with its favourite mark and the button that calls it home.
class UIMonsterListDetail : public Component {
  FK_TYPE(UIMonsterListDetail);

 public:
  void SetMonsterInfo(MonsterModelInfoPtr monster);
  void RefreshView();

 private:
  void OnCreate() override;
  void Update() override;
  void OnClickComeHome();

  Ref<UITabContents> m_monsterFrame;
  Ref<UIRigModelView> m_monsterViewer;
  Ref<UIMonsterParamBase> m_monsterParam;
  Ref<Label> m_addressLabel;
  Ref<Button> m_comeHomeButton;
  Ref<UIFavoriteSelecter> m_favoriteSelecter;
  MonsterModelInfoPtr m_monsterInfo;
};

}  // namespace fk
