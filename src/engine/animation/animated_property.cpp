/*
 * Resolves a property name once, either to a built-in setter of the node or to a field of one of
 * its components, so that later writes need no lookup. Find fills one of the two pairs of target
 * and setter, and the other methods act on whichever is there.
 */
#include "engine/animation/animated_property.h"

#include "engine/scene/schema.h"

namespace fk {

struct AnimatedProperty::OfNode {
  std::string_view name;
  int numberCount;
  void (*set)(Node& node, const Numbers& numbers);
};

std::optional<AnimatedProperty> AnimatedProperty::Find(Node& node, std::string_view name) {
  // Static because m_ofNode keeps a pointer into the table.
  static constexpr OfNode kOfNode[] = {
      {"at", 2, [](Node& target, const Numbers& n) { target.SetPosition({n[0], n[1]}); }},
      {"x", 1, [](Node& target, const Numbers& n) { target.SetPosition({n[0], target.Position().y}); }},
      {"y", 1, [](Node& target, const Numbers& n) { target.SetPosition({target.Position().x, n[0]}); }},
      {"scale", 2, [](Node& target, const Numbers& n) { target.SetScale({n[0], n[1]}); }},
      {"rotation", 1, [](Node& target, const Numbers& n) { target.SetRotation(n[0]); }},
      {"active", 1, [](Node& target, const Numbers& n) { target.SetActive(n[0] != 0); }},
  };
  AnimatedProperty property;
  // The node's own names win over a component's field of the same name, which can still be reached
  // as "Component.x".
  if (const auto* ofNode = std::ranges::find(kOfNode, name, &OfNode::name); ofNode != std::end(kOfNode)) {
    property.m_node = &node;
    property.m_ofNode = ofNode;
    return property;
  }

  const size_t dot = name.find('.');
  for (const auto& component : node.Components()) {
    const TypeInfo* type = TypeInfo::Of(*component);
    // "Label.text" looks for the field text in components of type Label only; a plain "text" is
    // looked for in each component in turn.
    if (!type || (dot != name.npos && type->name != name.substr(0, dot))) continue;
    property.m_field = type->FindField(dot == name.npos ? name : name.substr(dot + 1));
    property.m_component = component.get();
    if (property.m_field) return property;
  }
  return std::nullopt;
}

// Needs a property that Find returned, as one of the two pointers must be set.
int AnimatedProperty::NumberCount() const { return m_ofNode ? m_ofNode->numberCount : m_field->numberCount; }

void AnimatedProperty::SetNumbers(const Numbers& numbers) const {
  if (m_node) m_ofNode->set(*m_node, numbers);
  if (m_component) m_field->setNumbers(m_component.Get(), numbers);
}

void AnimatedProperty::SetText(std::string_view text) const {
  // The node's own properties all take numbers, so they are not written from text.
  if (m_component) m_field->parse(m_component.Get(), {text, XmlElement(), false, nullptr, m_component->GetNode()});
}

}  // namespace fk
