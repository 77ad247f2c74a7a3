/*
 * Builds a graph of nodes from XML and keeps its links and calculation marks in step. Each element
 * becomes a node through the factory, and its links are made before the node joins the list, so
 * they can lead only to nodes listed earlier. A link is held at both ends: the input points at the
 * output, and the output lists the reading node, which is the way ClearCalculation walks.
 */
#include "engine/graph/node_graph.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace fk {

OutputKnobBase::OutputKnobBase(GraphNode* body, std::string name) : body(body), name(std::move(name)) {
  body->outputs.push_back(this);
}

InputKnobBase::InputKnobBase(GraphNode* body, std::string name) : body(body), name(std::move(name)) {
  body->inputs.push_back(this);
}

bool InputKnobBase::Connect(OutputKnobBase& output) {
  // A refused output leaves both ends as they were.
  if (!Accepts(output)) return false;
  m_connection = &output;
  output.readers.push_back(body);
  body->OnChange();
  return true;
}

size_t GraphNode::ConnectedInputCount() const { return std::ranges::count_if(inputs, &InputKnobBase::IsConnected); }

bool GraphNode::AreInputsCalculated() const {
  // An unconnected input counts as ready, so a node without links passes at once.
  return std::ranges::all_of(inputs, [](const InputKnobBase* input) {
    return !input->IsConnected() || input->Connection()->body->calculated;
  });
}

// Nothing downstream of an unmarked node is marked, so the walk can stop there.
void GraphNode::ClearCalculation() {
  // The mark goes before the walk, so a node reached twice, say through two inputs on one output,
  // is passed over the second time.
  if (!std::exchange(calculated, false)) return;
  for (OutputKnobBase* output : outputs) {
    output->ResetValue();
    for (GraphNode* reader : output->readers) reader->ClearCalculation();
  }
}

NodeCanvas::NodeCanvas(const XmlElement& graph, NodeFactory create) {
  for (const XmlElement& element : graph.children) {
    XmlElement settings = element;
    // The factory gets only the node's own settings, so these are cut from a copy.
    std::erase_if(settings.attributes, [](const XmlElement::Attribute& attribute) {
      return attribute.name == "name" || attribute.name == "type" || attribute.name == "inputs";
    });
    std::unique_ptr<GraphNode> node = create(element.Require("type"), settings);
    if (!node) element.Fail("there is no node type " + element.Require("type"));
    node->name = element.Require("name");
    if (FindNode(node->name)) element.Fail("there is already a node " + node->name);
    node->OnChange();
    ConnectInputs(*node, element);
    m_nodes.push_back(std::move(node));
  }
}

GraphNode* NodeCanvas::FindNode(std::string_view name) const {
  const auto found = std::ranges::find(m_nodes, name, &GraphNode::name);
  return found == m_nodes.end() ? nullptr : found->get();
}

void NodeCanvas::ConnectInputs(GraphNode& node, const XmlElement& element) const {
  const std::string links = element.Get("inputs");
  size_t index = 0;
  for (const std::string_view link : SplitWords(links)) {
    if (index == node.inputs.size()) element.Fail(node.name + " has no input for " + std::string(link));
    InputKnobBase& input = *node.inputs[index++];
    const size_t colon = link.find(':');
    const GraphNode* source = FindNode(link.substr(0, colon));
    // "me" gives 1, the first output; "enemies:3" gives 3, which is outputs[2]. A number that
    // cannot be read becomes 0 and is refused below.
    const size_t number = colon == link.npos ? 1 : ToNumber<size_t>(link.substr(colon + 1)).value_or(0);
    if (!source || number < 1 || number > source->outputs.size()) {
      element.Fail(std::string(link) + " is no output of an earlier node");
    }
    OutputKnobBase& output = *source->outputs[number - 1];
    if (!input.Connect(output)) element.Fail(output.name + " of " + source->name + " does not fit " + input.name);
  }
}

}  // namespace fk
