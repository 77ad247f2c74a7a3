#pragma once

#include <optional>
#include <vector>

#include "app/core/singleton.h"
#include "battle/protocol/responses.h"
#include "engine/reactive/object_pool.h"
#include "engine/scene/template.h"
#include "field/presentation/treasures/treasure_view.h"

namespace fk {

// Recycles the views of treasures.
class TreasureViewPool : public ObjectPool<TreasureView> {
 public:
  TreasureViewPool(TreasureViewPanel* parent, TemplatePtr prefab);

 private:
  TreasureView* CreateInstance() override;
  void OnBeforeReturn(TreasureView* view) override;

  Ref<TreasureViewPanel> m_viewParent;
  TemplatePtr m_viewPrefab;
};

// The treasure boxes and eggs on the field, and how many of them the player has picked up on this visit.
class TreasureViewPanel : public MonoSceneSingleton<TreasureViewPanel> {
  FK_TYPE(TreasureViewPanel);

 public:
  int getTreasureTotal() const { return m_getTreasureTotal; }
  int getEggTotal() const { return m_getEggTotal; }

  void OnJoinRoom(const RoomInResponse& resp);
  void OnSpawnTreasureBcast(const SpawnTreasureResponse& resp) { AddTreasure(resp.rawData.Treasures); }
  void OnMonsterMove(const MoveResponse& resp);
  void OnMonsterPlacement(const PlacementResponse& resp);
  void OnGroupBattleWin(const std::vector<CellId>& defCells, eInfluenceType inf);
  void OnGetTreasure(const GetTreasureResponse& resp);

  void AddTreasure(const std::vector<TreasureInfo>& treasures);
  void RequestPickupInCell(CellId cellId, eInfluenceType inf);
  // A view that is no longer shown is left alone.
  void RemoveTreasure(TreasureView* view);
  void DeleteAllTreasure();

 private:
  void OnCreate() override { m_treasureViewPool.emplace(this, treasureViewPrefab); }
  TreasureView* FindBySequenceId(uint32_t sequenceId) const;

  TemplatePtr treasureViewPrefab;
  int m_getTreasureTotal = 0;
  int m_getEggTotal = 0;
  std::vector<Ref<TreasureView>> m_treasureViewList;
  std::optional<TreasureViewPool> m_treasureViewPool;
};

}  // namespace fk
