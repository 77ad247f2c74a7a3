#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/core/singleton.h"
#include "battle/protocol/responses.h"
#include "engine/scene/template.h"
#include "field/board/cell_view.h"
#include "field/scene/client_move_info.h"

namespace fk {

// Where something that stands at that place on the board is drawn among the others: the lower on the screen, the
// further in front.
int DrawOrderAt(Vec2 uiPosition);

// The block's grid: it makes the cells, maps between cells and places on the screen, and applies to the cells what the
// battle server reports. A cell's position is its column from the left and its row from the top.
class CellViewPanel : public MonoSceneSingleton<CellViewPanel> {
  FK_TYPE(CellViewPanel);

 public:
  int cellSize() const { return m_cellSize; }
  float screenWidth() const { return m_screenSize.x; }
  float screenHeight() const { return m_screenSize.y; }

  // The centre of a cell; fractions give points between cells.
  Vec2 GetScreenPos(Vec2 cellPos) const;
  Vec2 GetScreenPos(float x, float y) const { return GetScreenPos(Vec2(x, y)); }
  Vec2 GetScreenPos(CellId cellId) const;
  // Nothing outside the grid.
  std::optional<Vec2> GetCellPos(Vec2 uiPosition) const;
  // For a finger's place as Input gives it.
  std::optional<Vec2> GetCellPosFromTouch(Vec2 touch) const { return GetCellPos(GetNode()->WorldToLocal(touch)); }

  // These throw for a cell outside the grid.
  CellView* GetCell(CellId cellId) const { return m_cellViewArray.at(cellId); }
  CellView* GetCell(Vec2 cellPos) const;
  template <class Visit>
  void DoOnAllCells(Visit visit) const {
    for (CellId id = 0; id < kBlockCells; ++id) visit(GetCell(id), id);
  }

  void OnJoinRoom(const RoomInResponse& resp);
  void OnMonsterPlacementBcast(const PlacementResponse& resp);
  void OnMonsterComeHomeBcast(FieldMonsterView* monster);
  void OnMonsterMove(const MoveResponse& resp);
  // One step of a walk.
  void OnMonsterMove(const MonsterInfo& info, const ClientMoveInfo& move, bool isExistingAlly);

  void SetCellInfluence(CellId cellId, uint32_t userId, eInfluenceType influence);
  void UpdateCellContainerStateWithMonster(uint32_t userId, CellId cellId);
  void SetCellRouteState(Vec2 cellPos, CellView::RouteState state) { GetCell(cellPos)->SetRouteState(state); }

  // The path that the tutorial asks the player to draw. One is shown at a time.
  void CreateTutorialPath(const std::vector<CellId>& path);
  void ResetTutorialEffects();

 private:
  void OnCreate() override;
  void CreateCells();
  void ShowMonsterOnCell(CellId cellId, uint32_t userId, eInfluenceType influence);

  TemplatePtr m_cellPrefab;
  int m_centerY = 0;

  Vec2 m_screenSize;
  int m_cellSize = 0;
  int m_bottomPixelPadding = 0;
  std::array<Ref<CellView>, kBlockCells> m_cellViewArray;
  std::vector<Ref<GenericEffect>> m_tutRouteBaseEffectList;
  std::vector<Ref<GenericEffect>> m_tutRouteLineEffectList;
};

}  // namespace fk
