#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/xml.h"

namespace fk {

class GraphNode;

// Where a node hands a value on.
class OutputKnobBase {
 public:
  OutputKnobBase(GraphNode* body, std::string name);
  OutputKnobBase(const OutputKnobBase&) = delete;
  virtual ~OutputKnobBase() = default;

  virtual void ResetValue() = 0;

  GraphNode* const body;
  const std::string name;
  // The nodes that it feeds.
  std::vector<GraphNode*> readers;
};

template <class T>
class OutputKnob : public OutputKnobBase {
 public:
  using OutputKnobBase::OutputKnobBase;
  void ResetValue() override { value = T(); }

  T value{};
};

// Where a node takes the value of one output.
class InputKnobBase {
 public:
  InputKnobBase(GraphNode* body, std::string name);
  InputKnobBase(const InputKnobBase&) = delete;
  virtual ~InputKnobBase() = default;

  // Refuses an output that carries another type.
  bool Connect(OutputKnobBase& output);
  bool IsConnected() const { return m_connection != nullptr; }
  const OutputKnobBase* Connection() const { return m_connection; }

  GraphNode* const body;
  const std::string name;

 private:
  virtual bool Accepts(const OutputKnobBase& output) const = 0;

  const OutputKnobBase* m_connection = nullptr;
};

template <class T>
class InputKnob : public InputKnobBase {
 public:
  using InputKnobBase::InputKnobBase;
  // The type's default while it is not connected or the output is not set.
  T Value() const { return IsConnected() ? static_cast<const OutputKnob<T>*>(Connection())->value : T(); }

 private:
  bool Accepts(const OutputKnobBase& output) const override { return dynamic_cast<const OutputKnob<T>*>(&output); }
};

// A node of a graph. Its knobs are its members, which list themselves in the order of their declaration.
class GraphNode {
 public:
  GraphNode() = default;
  GraphNode(const GraphNode&) = delete;
  virtual ~GraphNode() = default;

  // Sets the outputs from the inputs, or says that it cannot.
  virtual bool Calculate() = 0;
  // It was created, or one of its inputs was connected.
  virtual void OnChange() {}

  size_t ConnectedInputCount() const;
  bool AreInputsCalculated() const;
  // Unmarks this node and all downstream of it, and resets their outputs.
  void ClearCalculation();

  std::string name;
  bool calculated = false;
  std::vector<InputKnobBase*> inputs;
  std::vector<OutputKnobBase*> outputs;
};

// The nodes of a graph, in the order of its file:
//
//   <node name="near" type="Distance" inputs="me enemies:3" value="4"/>
//
// `inputs` feeds the node's inputs in order, each from an earlier node's first output or the one with that number, so a
// graph has no loops. The other attributes are the node's settings.
class NodeCanvas {
 public:
  // Null for an unknown type.
  using NodeFactory = std::unique_ptr<GraphNode> (*)(const std::string& type, const XmlElement& settings);

  // Throws ContentError.
  NodeCanvas(const XmlElement& graph, NodeFactory create);

  const std::vector<std::unique_ptr<GraphNode>>& nodes() const { return m_nodes; }
  GraphNode* FindNode(std::string_view name) const;

 private:
  void ConnectInputs(GraphNode& node, const XmlElement& element) const;

  std::vector<std::unique_ptr<GraphNode>> m_nodes;
};

}  // namespace fk
