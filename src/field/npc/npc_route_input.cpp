/*
 * Drives a computer-controlled monster by its behaviour graph. The constructor requests the graph
 * that the monster's species names, and once it has loaded, OnGraphLoaded makes a private copy,
 * ties it to the field and starts the decision loop. Loading, field updates and loop all hang on
 * m_lifetime, so Dispose ends them together.
 */
#include "field/npc/npc_route_input.h"

#include "app/bundles/asset_bundle_manager.h"
#include "engine/api.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/npc/npc_canvas.h"
#include "model/master/general_master_model.h"
#include "model/master/monster_master_model.h"

namespace fk {
namespace {

constexpr float kFirstDecisionSeconds = 5;
constexpr int kDefaultMinIntervalMs = 1000;
constexpr int kDefaultMaxIntervalMs = 2000;

float DrawDecisionInterval() {
  const auto generals = GeneralMasterModel::GetModel();
  const float maxMs = generals->GetGeneralVal("limit", "npc_decision_max_interval_limit", kDefaultMaxIntervalMs);
  const float minMs = generals->GetGeneralVal("limit", "npc_decision_min_interval_limit", kDefaultMinIntervalMs);
  // The limits are in milliseconds and the result is in seconds: a draw of 1500 gives 1.5.
  return Random::Range(minMs, maxMs) / 1000;
}

}  // namespace

NpcRouteInput::NpcRouteInput(FieldMonsterView* owner) : m_owner(owner) {
  const auto species = MonsterMasterModel::GetModel()->GetData(owner->info->Mstmonstersid);
  // Without species data no graph is requested, so this monster never decides anything.
  if (!species) return;
  AssetBundleManager::LoadAsset<NpcCanvas>(
      species->AiSettings, species->AiSettings,
      Bind(m_lifetime, [this](const std::shared_ptr<NpcCanvas>& graph) { OnGraphLoaded(graph); }));
}

FieldMonsterView* NpcRouteInput::owner() const { return m_owner; }

void NpcRouteInput::OnGraphLoaded(const std::shared_ptr<NpcCanvas>& graph) {
  if (!graph) return;
  FieldMonsterViewPanel* panel = FieldMonsterViewPanel::instance();
  // The loaded graph may serve several monsters, while self, node values and time locks belong to
  // one.
  m_canvas = graph->Copy();
  // Self comes first, because OnFieldUpdate sorts the monsters other than it.
  m_canvas->SetSelfMonster(m_owner);
  m_canvas->OnFieldUpdate(panel->monsterViewList);
  panel->onMonsterNumberChanged +=
      Bind(m_lifetime, [this](const FieldMonsterViewList& monsters) { m_canvas->OnFieldUpdate(monsters); });
  Enable(m_owner);
}

void NpcRouteInput::Enable(FieldMonsterView* mView) {
  m_owner = mView;
  // Stopping the old loop keeps two from deciding side by side. Before the graph has loaded only
  // the owner is stored, and OnGraphLoaded calls this again.
  m_updateLoop.Stop();
  if (m_canvas) m_updateLoop = Dispatcher::Start(m_lifetime, DecideEvery(DrawDecisionInterval()));
}

Routine NpcRouteInput::DecideEvery(float seconds) {
  co_await Seconds(kFirstDecisionSeconds);
  while (m_owner && m_owner->IsValid()) {
    // A busy owner only misses this turn. The interval is fixed for the whole loop: with 1.5
    // seconds, the turns come about 5, 6.5 and 8 seconds after the start.
    if (m_owner->IsInteractable() && !m_owner->IsActionLocked()) Process();
    co_await Seconds(seconds);
  }
  Dispose();
}

void NpcRouteInput::Process() const {
  // The graph must outlast an action that ends this input.
  const std::shared_ptr<NpcCanvas> canvas = m_canvas;
  canvas->TraverseAll();
  canvas->DoAction();
}

}  // namespace fk
