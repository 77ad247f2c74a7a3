/*
 * Keeps the list of treasures on the field and their pooled views. Treasures enter through
 * AddTreasure, on joining a room or by a broadcast, and leave through RemoveTreasure, which the
 * views call themselves. Monster moves, placements and won battles only lead to a request; the
 * view goes when the server answers or its time is up.
 */
#include "field/presentation/treasures/treasure_view_panel.h"

#include "engine/api.h"
#include "model/account/user_model.h"
#include "model/item/present_model.h"

namespace fk {

TreasureViewPool::TreasureViewPool(TreasureViewPanel* parent, TemplatePtr prefab)
    : m_viewParent(parent), m_viewPrefab(std::move(prefab)) {}

TreasureView* TreasureViewPool::CreateInstance() {
  auto* view = m_viewPrefab->Instantiate<TreasureView>(m_viewParent->GetNode());
  // Set once per view and before Init, since an expiring view removes itself through this panel.
  view->SetViewPanel(m_viewParent);
  return view;
}

void TreasureViewPool::OnBeforeReturn(TreasureView* view) {
  view->Release();
  view->GetNode()->SetActive(false);
}

FK_COMPONENT(TreasureViewPanel, Component) { FK_FIELDS(treasureViewPrefab); }

void TreasureViewPanel::OnJoinRoom(const RoomInResponse& resp) {
  DeleteAllTreasure();
  AddTreasure(resp.Treasures);
}

void TreasureViewPanel::OnMonsterMove(const MoveResponse& resp) {
  RequestPickupInCell(resp.rawData.Tocellid, resp.rawData.User.Influence);
}

void TreasureViewPanel::OnMonsterPlacement(const PlacementResponse& resp) {
  RequestPickupInCell(resp.rawData.Monster.Cellid, resp.rawData.Monster.Influence);
}

void TreasureViewPanel::OnGroupBattleWin(const std::vector<CellId>& defCells, eInfluenceType inf) {
  for (const CellId cell : defCells) RequestPickupInCell(cell, inf);
}

void TreasureViewPanel::OnGetTreasure(const GetTreasureResponse& resp) {
  TreasureView* view = FindBySequenceId(resp.rawData.Sequenceid);
  if (!view) return;
  view->PlayPickUpEffect(resp);
  // Pickups by other players are shown but not counted.
  if (!UserModel::GetModel()->IsSelf(resp.rawData.Userid)) return;
  const auto presents = PresentModel::GetModel();
  presents->SetUnreceivedPresentNum(presents->UnreceivedPresentNum() + 1);
  // The view may already be back in the pool here. Its Kind can still be read because Release
  // leaves the treasure's info untouched.
  ++(view->info().Kind == eTreasureKind::eEGG ? m_getEggTotal : m_getTreasureTotal);
}

void TreasureViewPanel::AddTreasure(const std::vector<TreasureInfo>& treasures) {
  for (const TreasureInfo& treasure : treasures) {
    // Skips kinds below eTREASURE and treasures that are already listed, so one that is announced
    // twice gets a single view.
    if (treasure.Kind < eTreasureKind::eTREASURE || FindBySequenceId(treasure.Sequenceid)) continue;
    TreasureView* view = m_treasureViewPool->Rent();  // NOLINT(bugprone-unchecked-optional-access): made on creation
    // Must precede Init. A treasure whose time is already over expires inside Init and calls
    // RemoveTreasure, which returns only listed views; listed afterwards, it would stay on the
    // field for good.
    m_treasureViewList.emplace_back(view);
    view->Init(treasure);
  }
}

void TreasureViewPanel::RequestPickupInCell(CellId cellId, eInfluenceType inf) {
  // Finds the first treasure in the cell; a cell without one is the common case and ends here.
  const auto found = std::ranges::find(m_treasureViewList, cellId, [](auto& view) { return view->info().Cellid; });
  if (found == m_treasureViewList.end()) return;
  TreasureView* view = *found;
  using enum TreasureView::State;
  if (view->state() == InActive || (view->state() == Active && view->CanAutoPickUp(inf))) view->RequestPickup();
}

void TreasureViewPanel::RemoveTreasure(TreasureView* view) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made on creation
  if (std::erase(m_treasureViewList, view) > 0) m_treasureViewPool->Return(view);
}

// RemoveTreasure shortens the list on each pass, so the loop takes the last view until none is
// left instead of iterating.
void TreasureViewPanel::DeleteAllTreasure() {
  while (!m_treasureViewList.empty()) RemoveTreasure(m_treasureViewList.back());
}

TreasureView* TreasureViewPanel::FindBySequenceId(uint32_t sequenceId) const {
  for (TreasureView* view : m_treasureViewList) {
    if (view->info().Sequenceid == sequenceId) return view;
  }
  return nullptr;
}

}  // namespace fk
