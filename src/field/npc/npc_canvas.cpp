/*
 * Builds a monster's behaviour graph from XML, calculates it and runs the action it chooses. The
 * constructor gives each node a way back to the canvas, which holds the monster and the lists of
 * its allies and enemies. OnFieldUpdate refreshes those lists, a traversal calculates the nodes in
 * the order of their connections, and DoAction runs the first action whose input came out true, so
 * it should follow a traversal.
 */
#include "field/npc/npc_canvas.h"

#include "engine/api.h"
#include "field/npc/npc_action_nodes.h"
#include "field/npc/npc_condition_nodes.h"
#include "field/npc/npc_value_nodes.h"

namespace fk {
namespace {

// `Settings` is the class that describes the node's settings, if it has any.
template <class Type, class Settings = Type>
std::unique_ptr<GraphNode> Make(const XmlElement& settings) {
  auto node = std::make_unique<Type>();
  // Node types that share settings are parsed through their common base, such as NpcActionNode for
  // the three that act on a target.
  if constexpr (Record<Settings>) {
    ParseField(static_cast<Settings&>(*node), FieldSource{{}, settings, true});
  } else if (!settings.attributes.empty()) {
    settings.Fail("this type of node has no settings");
  }
  return node;
}

std::unique_ptr<GraphNode> CreateNode(const std::string& type, const XmlElement& settings) {
  static constexpr std::pair<std::string_view, decltype(&Make<NpcInputNode>)> kTypes[] = {
      {"Attack", Make<NpcAttackActionNode, NpcActionNode>},
      {"Move Away", Make<NpcMoveAwayActionNode, NpcActionNode>},
      {"Move Toward", Make<NpcMoveTowardActionNode, NpcActionNode>},
      {"Move To Empty Cell", Make<NpcMoveToEmptyCellNode>},
      {"Monster Type", Make<NpcInputNode>},
      {"True Input", Make<NpcTrueInputNode>},
      {"Fixed Value", Make<NpcFixedValueNode>},
      {"Parameter", Make<NpcParamSelectionNode>},
      {"=", Make<NpcEqualComparisonNode>},
      {">", Make<NpcGreaterComparisonNode>},
      {"<", Make<NpcLessComparisonNode>},
      {"Has Attribute", Make<NpcHasAttributeNode>},
      {"Attribute Comparison", Make<NpcAttributeComparisonNode>},
      {"Distance", Make<NpcDistanceNode>},
      {"Is Team Less Powerful", Make<NpcTeamLessPowerComparisonNode>},
      {"Is Team More Powerful", Make<NpcTeamMorePowerComparisonNode>},
      {"AND", Make<NpcEvaluationAndOperatorNode>},
      {"OR", Make<NpcEvaluationOrOperatorNode>},
      {"Monster AND", Make<NpcMonsterAndOperatorNode>},
      {"Monster OR", Make<NpcMonsterOrOperatorNode>},
      {"Pass Lock Timelimit", Make<NpcPassLockTimeLimitNode>},
      {"Random", Make<NpcRandomChanceNode>},
  };
  for (const auto& [id, make] : kTypes) {
    if (id == type) return make(settings);
  }
  // Names must match exactly; an unknown one is left to the caller to deal with.
  return nullptr;
}

}  // namespace

void NpcCanvasTraversal::TraverseAll(const NodeCanvas& canvas) {
  workList.clear();
  for (const auto& node : canvas.nodes()) {
    // Only nodes without connected inputs start the work; the others are reached through the
    // outputs they read.
    if (node->ConnectedInputCount() > 0) continue;
    node->ClearCalculation();
    workList.push_back(node.get());
  }
  StartCalculation();
  if (workList.empty()) return;
  Log::Error(fmt::format("Did not complete calculation! {} nodes block calculation from advancing!", workList.size()));
  for (const GraphNode* node : workList) Log::Error(node->name + " blocks calculation!");
}

void NpcCanvasTraversal::StartCalculation() {
  for (bool hasAdvanced = true; hasAdvanced;) {
    hasAdvanced = false;
    // By index, as ContinueCalculation changes the list. An erased entry can make this pass skip
    // one, but erasing counts as an advance and brings another pass.
    for (size_t i = 0; i < workList.size(); ++i) hasAdvanced |= ContinueCalculation(workList[i]);
  }
}

bool NpcCanvasTraversal::ContinueCalculation(GraphNode* node) {
  if (!node->calculated && !(node->AreInputsCalculated() && node->Calculate())) {
    // Listed once for a later try, when an input that is still open may be ready.
    if (std::ranges::count(workList, node) == 0) workList.push_back(node);
    return false;
  }
  std::erase(workList, node);
  // A node calculated before does not visit its readers again, so one reached by two paths passes
  // the work on just once.
  if (std::exchange(node->calculated, true)) return true;
  for (const OutputKnobBase* output : node->outputs) {
    for (GraphNode* reader : output->readers) ContinueCalculation(reader);
  }
  return true;
}

std::shared_ptr<NpcCanvas> NpcCanvas::Load(Archive& archive, const std::string& name) {
  std::optional<XmlElement> graph = archive.ReadXml(name + ".xml");
  return graph ? std::make_shared<NpcCanvas>(std::move(*graph)) : nullptr;
}

// The base is built before m_graph, so it gets the graph before the contents are moved away.
NpcCanvas::NpcCanvas(XmlElement graph) : NodeCanvas(graph, CreateNode), m_graph(std::move(graph)) {
  for (const auto& node : nodes()) {
    static_cast<NpcNode&>(*node).canvas = this;
    // Their order in the graph is their priority, as ChosenAction takes the first valid one.
    if (auto* action = dynamic_cast<INpcAction*>(node.get())) m_actionNodes.push_back(action);
  }
}

void NpcCanvas::OnFieldUpdate(const std::vector<Ref<FieldMonsterView>>& fieldMonsters) {
  // Cleared even when the canvas has no monster, so that no stale views remain.
  allies.clear();
  enemies.clear();
  if (!self) return;
  for (FieldMonsterView* view : fieldMonsters) {
    if (!view || !view->IsValid() || view == self) continue;
    (view->info->Influence == self->info->Influence ? allies : enemies).push_back(view);
  }
}

INpcAction* NpcCanvas::ChosenAction() const {
  const auto chosen = std::ranges::find_if(m_actionNodes, &INpcAction::IsActionValid);
  return chosen == m_actionNodes.end() ? nullptr : *chosen;
}

void NpcCanvas::DoAction() const {
  if (INpcAction* action = ChosenAction()) action->DoAction();
}

}  // namespace fk
