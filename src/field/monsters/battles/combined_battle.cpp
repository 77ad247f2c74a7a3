/*
 * Plays back a combined battle whose outcome is already in the response. The constructor rebuilds
 * the territories, writes the new records into the views and notes what to show; Start then sends
 * the attackers in. Whichever attacker reports first triggers the whole result through
 * BattleResultProcess, which also clears the territories and hands over cells on a win. Later
 * reports only let their own attacker walk on.
 */
#include "field/monsters/battles/combined_battle.h"

#include "app/core/logger.h"
#include "field/board/cell_view_panel.h"
#include "field/board/territory_mgr.h"
#include "field/monsters/battles/battle_effects.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_walking_state.h"
#include "field/presentation/effects/effect_mgr.h"
#include "field/presentation/effects/group_battle_lightning_effect.h"
#include "field/presentation/treasures/treasure_view_panel.h"

namespace fk {

CombinedBattle::CombinedBattle(CombinedBtlResponse resp)
    : m_resp(std::move(resp)),
      m_initAttacker(FieldMonsterViewPanel::instance()->GetMonsterForId(m_resp.Initiatemonsterid)) {
  // This comes first because it sets m_lookPos, which the damages below start from.
  ActivateTerritories();
  for (const MonsterInfo& record : m_resp.Atkmonsters) {
    FieldMonsterView* view = GetUpdatedMonster(record);
    // The record already holds the HP after the battle, so an attacker that dies in it does not
    // strike.
    if (view && !view->IsDead_Info()) m_attackers.emplace_back(view);
  }

  // Damages pair with defenders by index. One whose defender has no view, or that has no defender,
  // is shown at the middle of the territories.
  for (const uint32_t amount : m_resp.Damagelist) m_damages.push_back({m_lookPos, amount});
  for (size_t i = 0; i < m_resp.Defmonsters.size(); ++i) {
    FieldMonsterView* view = GetUpdatedMonster(m_resp.Defmonsters[i]);
    if (!view) continue;
    m_defenders.push_back({view, view->info->Hp});
    if (i < m_damages.size()) m_damages[i].position = view->Position();
  }
}

void CombinedBattle::ActivateTerritories() {
  // The route comes once for each territory.
  std::vector<Vec2> route;
  for (const CellId cell : m_resp.Atkcells) route.push_back(MonoExtensions::ToCellPos(cell));
  TerritoryMgr* territories = TerritoryMgr::instance();
  // Repeats of the route change neither the areas nor their order, since cells are only tested for
  // being on it and the closing index is searched from the end.
  territories->UpdateTerritories(m_resp.Initiateuserid, m_resp.Initiatemonsterid, m_resp.Initiateuserinfluence, route);

  std::vector<Vec2> centers;
  for (const auto& territory : territories->Get(m_resp.Initiateuserid, m_resp.Initiatemonsterid)) {
    // UpdateTerritories makes them inactive, and Get returns pointers to the stored objects, so
    // the flag takes effect in the manager.
    territory->isActive = true;
    centers.push_back(territory->info.centerPosition());
  }
  if (!centers.empty()) m_lookPos = MonoExtensions::GetAverage(centers);
}

FieldMonsterView* CombinedBattle::GetUpdatedMonster(const MonsterInfo& record) {
  FieldMonsterView* view = FieldMonsterViewPanel::instance()->GetMonsterForId(record.Monsterid);
  if (!view) {
    Logger::Debug("囲み戦のモンスターが見つからない");
    return nullptr;
  }
  // The levels must be compared before the record is overwritten below.
  if (record.Level > view->info->Level) m_levelledUp.emplace_back(view);
  *view->info = record;
  return view;
}

void CombinedBattle::Start() {
  // With no attacker left to strike, the result is shown at once and the initiator is released.
  if (m_attackers.empty()) return BattleResultProcess(m_initAttacker);
  for (const RentedView& attacker : m_attackers) {
    // Each callback holds a shared pointer to the battle, which keeps it alive after FinishBattle
    // takes it off the panel's list. The same callback is passed twice, so it may run more than
    // once for an attacker.
    const Action finish = Unowned([battle = shared_from_this(), attacker] { battle->BattleResultProcess(attacker); });
    if (attacker) attacker->GroupBattleAttack(m_lookPos, finish, finish);
  }
}

void CombinedBattle::BattleResultProcess(FieldMonsterView* attacker) {
  if (!std::exchange(m_hasHitDisplayed, true)) {
    DisplayDamages();
    UpdateHp();
    LevelUpEffects();
    DamageOrKillDefenders();
    FinishBattle();
  }
  FinishAttackerSequence(attacker);
}

void CombinedBattle::DisplayDamages() const {
  for (const auto& [position, amount] : m_damages) PlayDamageNumber(position, amount);
}

void CombinedBattle::UpdateHp() const {
  for (const auto& [view, hp] : m_defenders) {
    if (view) view->ui->SetHp(hp, view->info->Maxhp);
  }
}

void CombinedBattle::LevelUpEffects() const {
  for (const RentedView& view : m_levelledUp) {
    if (view) view->DisplayLevelUpEffect();
  }
}

void CombinedBattle::DamageOrKillDefenders() const {
  // The count includes every defender found at the start, even one whose view has gone since.
  const auto configure = Unowned([count = static_cast<int>(m_defenders.size())](Effect* effect) {
    effect->GetNode()->Get<GroupBattleLightningEffect>()->Configure(count);
  });
  for (const auto& [view, hp] : m_defenders) {
    if (!view) continue;
    EffectMgr::instance()->PlayShuriken(Define::Effect::Prefab::HIT_COMBINED, view->Position(), configure);
    if (hp == 0) {
      view->GetKilled(nullptr);
    } else {
      view->rigModel->PlayDamagedAnim();
    }
  }
}

void CombinedBattle::FinishBattle() {
  TerritoryMgr::instance()->RemoveMonsterTerritories(m_resp.Initiateuserid, m_resp.Initiatemonsterid, true);
  std::erase(FieldMonsterViewPanel::instance()->groupBattles, shared_from_this());
  // The response decides the win, so defenders without a view count too. An empty list counts as a
  // win.
  const bool isWin = std::ranges::all_of(m_resp.Defmonsters, [](const MonsterInfo& record) { return record.Hp == 0; });
  if (!isWin) return;
  TakeDefenderCells();
  TreasureViewPanel::instance()->OnGroupBattleWin(m_resp.Defcells, m_resp.Initiateuserinfluence);
}

void CombinedBattle::TakeDefenderCells() const {
  CellViewPanel* cells = CellViewPanel::instance();
  for (const CellId cell : m_resp.Defcells) {
    // The old influence has to be read before SetCellInfluence replaces it. Cells that were
    // already the initiator's give no coin, and without an initiator on the field the cells still
    // change hands.
    const bool changesHands = cells->GetCell(cell)->influenceId() != m_resp.Initiateuserinfluence;
    cells->SetCellInfluence(cell, m_resp.Initiateuserid, m_resp.Initiateuserinfluence);
    if (changesHands && m_initAttacker && m_initAttacker->IsInteractable()) {
      m_initAttacker->PlayGetCoinEffect(cells->GetScreenPos(cell));
    }
  }
}

void CombinedBattle::FinishAttackerSequence(FieldMonsterView* monster) {
  // An attacker may have gone or stopped being interactable by the time its strike ends; it is
  // then not resumed.
  if (monster && monster->IsInteractable()) monster->walkingState->ResumeAfterBattle();
}

}  // namespace fk
