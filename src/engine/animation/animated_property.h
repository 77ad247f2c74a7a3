#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace fk {

struct FieldInfo;

// Something of a node, or of one of its components, that a clip or a tweener writes. It does nothing once its target
// is destroyed.
class AnimatedProperty {
 public:
  using Numbers = std::array<float, 4>;

  // "at", "x", "y", "scale", "rotation" or "active"; "Component.field"; or the first component's field of that name.
  static std::optional<AnimatedProperty> Find(Node& node, std::string_view name);

  // How many numbers a value has; 0 for what can only be set from text.
  int NumberCount() const;
  void SetNumbers(const Numbers& numbers) const;
  void SetText(std::string_view text) const;

 private:
  struct OfNode;

  Ref<Node> m_node;
  const OfNode* m_ofNode = nullptr;
  Ref<Component> m_component;
  const FieldInfo* m_field = nullptr;
};

}  // namespace fk
