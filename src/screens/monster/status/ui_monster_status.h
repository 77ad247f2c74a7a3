#pragma once

#include <optional>
#include <vector>

#include "battle/protocol/messages.h"
#include "model/monster/monster_model_info.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIFavoriteSelecter;
class UIMonsterParam;
class UIRigModelView;
class UISwichSpriteNameByInfluence;
class UISwitchWidgetColorByInfluence;
class UITabContents;

// The popup that shows one monster in detail: a species, one of the player's, or somebody else's on a field.
class UIMonsterStatus : public UIBase {
  FK_TYPE(UIMonsterStatus);

 public:
  enum class MonsterDataType { Master, Self, Other };

  // An object that shows only for some kinds of monster.
  struct ObjectActiveSetting {
    FK_TYPE(ObjectActiveSetting);

    bool IsEnabled(MonsterDataType type) const;

    Ref<Node> m_target;
    bool m_enableSelf = true;
    bool m_enableOther = true;
    bool m_enableMaster = true;
  };

  // Each creates the popup, sets the monster and opens it.
  static void Show(MonsterModelInfoPtr info);
  static void Show(const MonsterData& master, eInfluenceType influenceType);
  static void Show(const MonsterInfo& info);

  // Null leaves the popup as it is.
  void SetMonster(const MonsterModelInfoPtr& info);
  void SetMonster(const MonsterData& master, eInfluenceType influenceType);
  void SetMonster(const MonsterInfo& info);
  void Open() override { Open(true); }
  void Open(bool isEnableTimeTypeBuff);

  // 0 for a species.
  int MonsterId() const { return m_monsterId; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Present(int monsterId, int masterId, eInfluenceType influenceType);
  void SwitchWidgetByInfluence(eInfluenceType influenceType);
  void OnClickClose() { Close(); }
  void OnClickComeHome();
  void OnClickEditMonsterNickname();

  Ref<UIRigModelView> m_monsterView;
  Ref<UITabContents> m_switchEmblem, m_switchHeaderBG;
  Ref<UIMonsterParam> m_monsterParam;
  Ref<UIFavoriteSelecter> m_favoriteSelecter;
  Ref<Button> m_comeHomeButton;
  std::vector<Ref<UISwichSpriteNameByInfluence>> m_switchSpriteNameList;
  std::vector<Ref<UISwitchWidgetColorByInfluence>> m_switchColorList;
  std::vector<ObjectActiveSetting> m_dataTypeSwitchObjects;

  std::optional<MonsterInfo> m_bsMonsterInfo;
  MonsterModelInfoPtr m_apiMonsterInfo;
  int m_monsterId = 0;
};

}  // namespace fk
