#pragma once

#include <vector>

#include "model/master/monster_master_model.h"
#include "ui/framework/widgets/object_state.h"

namespace fk {

class Animation;
class UIIcon;

// One egg of the draw results. Its clips enter and break it, and tell the results window when they are far enough.
class UIEggMini : public Component {
  FK_TYPE(UIEggMini);

 public:
  using EggAction = Callback<void(UIEggMini*)>;

  // Before an opened egg shows its opened look.
  static constexpr float SKIP_STATE_DELAY = 0.1f;

  int index() const { return m_index; }
  void SetIndex(int index) { m_index = index; }
  bool isNewMonster() const { return m_isNewMonster; }
  void SetIsNewMonster(bool isNewMonster) { m_isNewMonster = isNewMonster; }

  // Each runs once for each time that it is set.
  void SetOnNextEnterEggEvent(EggAction action) { m_onNextEnterEggEvent = std::move(action); }
  void SetOnGetNewMonsterEvent(EggAction action) { m_onGetNewMonsterEvent = std::move(action); }
  void SetOnGetMonsterEvent(EggAction action) { m_onGetMonsterEvent = std::move(action); }
  void SetOnLongPressEvent(EggAction action) { m_onLongPressEvent = std::move(action); }

  // Stops its clip, and soon shows the egg opened.
  void UpdateSkipState();
  // A missing species leaves the egg without an icon.
  void SetMonsterIcon(const std::shared_ptr<MonsterData>& monster);
  void SetIconId(int iconId);
  void ClearIcon();
  void SetActiveBreakEffect(bool isActive);
  void SetActiveHideObjects(bool isActive);
  void StartEnterEggAnimation();
  void StartBreakEggAnimation();

 private:
  UIIcon* CreateIcon(Node* parent);
  void OnLongPress();
  void PlayClip(const std::string& clip);
  Routine ShowSkipState();
  void AnimEvent_NextEgg() { RunOnce("AnimEvent_NextEgg", m_onNextEnterEggEvent); }
  void AnimEvent_GetMonster() { RunOnce("AnimEvent_GetMonster", m_onGetMonsterEvent); }
  void AnimEvent_GetNewMonster() { RunOnce("AnimEvent_GetNewMonster", m_onGetNewMonsterEvent); }
  void RunOnce(std::string_view event, EggAction& action);

  int m_index = 0;
  bool m_isNewMonster = false;
  Ref<Node> m_iconParent;
  std::vector<Ref<Node>> m_breakEffectObjects;
  std::vector<Ref<Node>> m_hideObjects;
  TemplatePtr m_iconPrefab;
  Ref<Animation> m_eggMiniAnimation;
  std::string m_enterEggAnim;
  std::string m_breakEggAnim;
  std::string m_opendEggAnim;
  std::vector<ObjectState> m_skipState;
  EggAction m_onNextEnterEggEvent;
  EggAction m_onGetNewMonsterEvent;
  EggAction m_onGetMonsterEvent;
  EggAction m_onLongPressEvent;
};

}  // namespace fk
