#pragma once

#include "model/monster/monster_model_info.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {

// The node that stands for one favourite mark.
struct ObjectByFavoriteType {
  FK_TYPE(ObjectByFavoriteType);

  Ref<Node> Target;
  ApiDefine::FavoriteType FavoriteType{};
};

// What the cells for the player's own monsters share: grey unless it can be placed, with marks that follow its HP.
class OwnedMonsterIcon : public Component {
  FK_TYPE(OwnedMonsterIcon);

 public:
  const MonsterModelInfoPtr& MonsterInfo() const { return m_monsterInfo; }
  void SetSelection(bool isSelected);
  void SwitchFavoriteIcon();

 protected:
  // Leaves it unselected, with its current HP in the label.
  void ShowMonster(MonsterModelInfoPtr monster);
  // On being shown, and each frame while the monster is in the box.
  virtual void UpdateHp();

  Ref<Label> m_paramLabel;

 private:
  void Update() override;

  Ref<UIIcon> m_icon, m_unplayableIcon;
  Ref<Node> m_selectionObj, m_inBattleObj, m_recoverHpObj;
  std::vector<ObjectByFavoriteType> m_favoriteObjectList;
  MonsterModelInfoPtr m_monsterInfo;
};

}  // namespace fk
