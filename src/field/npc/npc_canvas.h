#pragma once

#include <memory>

#include "field/npc/npc_node.h"

namespace fk {

class Archive;
class INpcAction;

// Calculates a graph from its sources onwards, and logs the nodes at which that got stuck.
class NpcCanvasTraversal {
 public:
  void TraverseAll(const NodeCanvas& canvas);

 private:
  void StartCalculation();
  bool ContinueCalculation(GraphNode* node);

  std::vector<GraphNode*> workList;
};

// The behaviour graph of one computer-controlled monster: the asset NAME.xml, or a monster's own copy of it.
class NpcCanvas : public NodeCanvas {
 public:
  static std::shared_ptr<NpcCanvas> Load(Archive& archive, const std::string& name);
  // Throws ContentError.
  explicit NpcCanvas(XmlElement graph);
  // With nodes, values and locks of its own.
  std::shared_ptr<NpcCanvas> Copy() const { return std::make_shared<NpcCanvas>(m_graph); }

  void SetSelfMonster(FieldMonsterView* view) { self = view; }
  // Sorts the field's other monsters into allies and enemies.
  void OnFieldUpdate(const std::vector<Ref<FieldMonsterView>>& fieldMonsters);
  void TraverseAll() { m_traversal.TraverseAll(*this); }
  // The first action that the calculation enabled, if any.
  INpcAction* ChosenAction() const;
  void DoAction() const;

  RentedView self;
  NpcMonsters allies, enemies;

 private:
  XmlElement m_graph;
  std::vector<INpcAction*> m_actionNodes;
  NpcCanvasTraversal m_traversal;
};

}  // namespace fk
