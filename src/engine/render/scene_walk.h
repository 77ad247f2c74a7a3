#pragma once

#include <compare>
#include <vector>

#include "engine/render/drawable.h"

namespace fk {

// Where something stands from back to front, for drawing and for touches alike.
struct Rank {
  int layer = 0, order = 0, panelDepth = 0, panelIndex = 0, depth = 0, index = 0;
  auto operator<=>(const Rank&) const = default;
};

// Finds the enabled drawables or colliders of a tree, each with what it inherits from above.
class SceneWalk {
 public:
  struct Item {
    Component* component = nullptr;
    Canvas::State state;
    Rank rank;
  };

  // `state` is that of the root's own space. Subtrees under a camera are left out, and their cameras listed; so are
  // drawables whose bounds lie outside their clip.
  void Run(const Node& root, const Canvas::State& state, Component::Role wanted);

  std::vector<Item> items;
  std::vector<Camera*> cameras;

 private:
  void Visit(const Node& node, Item inherited, bool isRoot);

  Component::Role m_wanted = Component::Role::None;
  int m_index = 0;
};

// The state of the screen itself.
Canvas::State ScreenState();

}  // namespace fk
