/*
 * Shows how a block's cells are divided among four influences, as numbers and as stacked bars, and
 * marks the leader. The first enable settles the display order and ties each slot to an influence;
 * after that, two events of the field cell model drive the display. The numbers hold the cell
 * counts, and the bars are worked out from them. The leader's effect lives from enable to disable.
 */
#include "screens/home/field/ui_war_status.h"

#include "app/core/define.h"
#include "model/account/user_model.h"
#include "model/field/field_cell_model.h"
#include "screens/home/field/ui_war_status_number.h"

namespace fk {

FK_COMPONENT(UIWarStatusBar, Component) { FK_FIELDS(m_barSprite, m_barSlider, m_blinkColorDiff, m_blinkDuration); }

void UIWarStatusBar::Init(eInfluenceType inf) {
  m_barSprite->SetSpriteName(HP_BAR_SPRITE_PREFIX + std::to_string(static_cast<int>(inf)));
}

void UIWarStatusBar::SetCellCnt(int cumulativeCellCnt, int cellCnt) {
  // The value marks where this layer ends: 10 cells before it and 5 of its own fill 15 cells'
  // worth. A layer without cells goes to 0 instead of ending where the previous one does.
  m_barSlider->SetValue(cellCnt == 0 ? 0 : static_cast<float>(cumulativeCellCnt + cellCnt) / Define::Block::CELL_COUNT);
  // Ends a blink still under way, so that two tweens do not write the colour at once. The new one
  // darkens the bar and, on its second loop, brings it back.
  m_tween.Kill();
  const auto shade = [this](float c) { m_barSprite->SetColor({c, c, c, 1}); };
  m_tween = Tween::Value(this, 1, 1 - m_blinkColorDiff, m_blinkDuration, shade).SetLoops(2, LoopType::Yoyo).Play();
}

FK_COMPONENT(UIWarStatus, Component) { FK_FIELDS(m_winningInfPrefab, m_teamStatusNumbers, m_teamStatusBars); }

void UIWarStatus::OnEnable() {
  if (!m_isInit) Init(static_cast<eInfluenceType>(UserModel::GetModel()->Self()->InfluenceId));
  const auto cells = FieldCellModel::GetModel();
  cells->OnInfluenceTotalChanged += Bind(this, &UIWarStatus::OnCellOwnershipChanged);
  cells->OnWinningInfluenceChanged += Bind(this, &UIWarStatus::OnWinningInfluenceChanged);
  m_winningInfEff = m_winningInfPrefab->Instantiate(GetNode());
  m_winningInfEff->SetActive(false);
}

void UIWarStatus::OnDisable() {
  const auto cells = FieldCellModel::GetModel();
  cells->OnInfluenceTotalChanged -= this;
  cells->OnWinningInfluenceChanged -= this;
  if (m_winningInfEff) m_winningInfEff->Destroy();
}

void UIWarStatus::Init(eInfluenceType selfInfluence) {
  // The others keep their relative order: for eGREEN the result is eGREEN, eRED, eBLUE, eBLACK.
  std::ranges::stable_partition(m_infViewOrder, [&](eInfluenceType inf) { return inf == selfInfluence; });
  // Both lists need an entry for each slot. at() throws here if one is too short, while later
  // accesses index without a check.
  for (size_t slot = 0; slot < m_infViewOrder.size(); ++slot) {
    m_teamStatusNumbers.at(slot)->Init(m_infViewOrder[slot]);
    m_teamStatusBars.at(slot)->Init(m_infViewOrder[slot]);
  }
  m_isInit = true;
}

// Gives null for an influence outside the display order, and both handlers then change nothing.
UIWarStatusNumber* UIWarStatus::NumberOf(eInfluenceType inf) const {
  const auto slot = std::ranges::find(m_infViewOrder, inf);
  return slot == m_infViewOrder.end() ? nullptr : m_teamStatusNumbers[slot - m_infViewOrder.begin()].Get();
}

void UIWarStatus::OnCellOwnershipChanged(eInfluenceType inf, int cellCount) {
  UIWarStatusNumber* number = NumberOf(inf);
  if (!number) return;
  number->UpdateSprites(cellCount);
  // A bar's end depends on the slots before it, so one changed count means setting all bars again.
  // The number was updated first because the loop reads its count back.
  int cellsBefore = 0;
  for (size_t slot = 0; slot < m_infViewOrder.size(); ++slot) {
    const int cells = m_teamStatusNumbers[slot]->cellCnt();
    m_teamStatusBars[slot]->SetCellCnt(cellsBefore, cells);
    cellsBefore += cells;
  }
}

void UIWarStatus::OnWinningInfluenceChanged(eInfluenceType inf) {
  UIWarStatusNumber* leader = NumberOf(inf);
  if (!leader) return;
  // Stopping comes before starting: if the same leader is reported again, the reverse order would
  // leave it in the losing state.
  if (m_winningInf) m_winningInf->PlayWinningAnim(false);
  m_winningInf = leader;
  leader->PlayWinningAnim(true);
  m_winningInfEff->SetWorldPosition(leader->effPosition->WorldPosition());
  // The effect starts over when it is activated.
  m_winningInfEff->SetActive(false);
  m_winningInfEff->SetActive(true);
}

}  // namespace fk
