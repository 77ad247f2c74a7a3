#pragma once

#include "battle/protocol/messages.h"
#include "engine/tween/ease.h"
#include "engine/ui/widget.h"

namespace fk {

class GenericEffect;
class RigEffect;

// One cell of the block: its border, its holder's colour, and the marks of a route or territory that covers it.
class CellView : public Component {
  FK_TYPE(CellView);

 public:
  enum class RouteState { None, Route, Chain };
  enum class ContainerState { None, SelfMonster, Monster, Treasure };

  static constexpr char CELL_SPRITE_PREFIX[] = "cell_";
  static constexpr char SELF_CELL_SPRITE_PREFIX[] = "self_cell_";

  void Init(CellId cellId, int cellSize);

  CellId cellId() const { return m_cellId; }
  eInfluenceType influenceId() const { return m_influenceId; }
  // Whether the player took it, rather than someone of the same influence.
  bool isOwned() const { return m_isOwned; }
  bool IsSurrounded() const;

  void SetInfluence(eInfluenceType influence, bool isOwned);
  void SetContainerState(ContainerState state);
  void SetRouteState(RouteState state);
  // Shows or removes the background of a territory.
  void SetGroupBattle(bool isSurrounded);

 private:
  void Update() override;
  void UpdateCellSprite();
  void SetCellSprite();
  Routine JoinChainLoop();

  Ref<Sprite> m_borderSprite;
  Ref<Sprite> m_influenceSprite;
  float m_blinkDuration = 0;
  float m_blinkAlpha = 1;
  Ease m_easeType = Ease::Linear;

  CellId m_cellId = 0;
  int m_cellSize = 0;
  eInfluenceType m_influenceId{};
  bool m_isOwned = false;
  ContainerState m_containerState = ContainerState::None;
  Ref<GenericEffect> m_surroundedBgEff;
  Ref<RigEffect> m_routeCircleEff;
  RoutineHandle m_chainSwitch;
};

}  // namespace fk
