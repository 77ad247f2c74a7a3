/*
 * Finds nodes of the scene by path, tells whether a touch would reach them, and prints the active
 * tree as text. The searches and the dump walk down from the world's root and skip inactive
 * branches, so what they return is active all the way up. Touch questions are settled by a raycast
 * at the middle of the node's rectangle; a drawing rank worked out from the tree then tells a node
 * that covers from one that merely lies behind.
 */
#include "tools/drive/screen.h"

#include <fmt/format.h>

#include "engine/api.h"

namespace fk::drive {
namespace {

// Puts a parent before its children, and siblings in tree order; "#2" in a path counts in this
// order.
void CollectActive(const Node& parent, std::vector<Node*>& nodes) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node* child = parent.Child(i);
    if (!child->IsActiveSelf()) continue;
    nodes.push_back(child);
    CollectActive(*child, nodes);
  }
}

bool Matches(const Node& node, std::string_view name) {
  if (!name.starts_with('=')) return node.Name() == name;
  const Label* label = node.Get<Label>();
  return label && label->PlainText() == name.substr(1);
}

void Dump(const Node& node, int indent, std::string& lines) {
  if (!node.IsActiveSelf()) return;
  const Rect rect = ScreenRect(node);
  lines += fmt::format("{:{}}{}  {:.0f},{:.0f} {:.0f}x{:.0f}", "", indent, node.Name(), rect.left + kScreenSize.x / 2,
                       kScreenSize.y / 2 - rect.top, rect.Width(), rect.Height());
  if (const Sprite* sprite = node.Get<Sprite>()) lines += " " + sprite->SpriteName();
  // The debug format quotes and escapes the text, so a label with line breaks still takes one
  // line.
  if (const Label* label = node.Get<Label>()) lines += fmt::format(" {:?}", label->PlainText());
  lines += node.Get<BoxCollider>() ? " [touch]\n" : "\n";
  for (Node* child : node.Children()) Dump(*child, indent + 1, lines);
}

// Where a node stands from back to front, by the rules that rank what is drawn and what is touched alike: the panels'
// layer, order and depth, the depth of the node's first drawable, as its collider's, and then the order of the tree.
// The tree's order is kept as the path of child indices from the root, so that it compares the same in any walk.
struct Standing {
  int layer = 0, order = 0, panelDepth = 0;
  std::vector<int> panelPlace;
  int depth = 0;
  std::vector<int> place;
  // Compares the members in the order they are declared, so moving one changes the ranking. A
  // parent's place is a prefix of its child's and therefore ranks behind it.
  auto operator<=>(const Standing&) const = default;
};

int ChildIndex(const Node& parent, const Node& child) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (parent.Child(i) == &child) return i;
  }
  return -1;
}

Standing StandingOf(const Node& node) {
  std::vector<const Node*> lineage;
  for (const Node* at = &node; at; at = at->Parent()) lineage.insert(lineage.begin(), at);
  Standing standing;
  // The root is not among its own children, so every place begins with the same -1, which decides
  // nothing.
  const Node* parent = Global<World>().Root();
  for (const Node* at : lineage) {
    standing.place.push_back(ChildIndex(*parent, *at));
    parent = at;
    for (const auto& owned : at->Components()) {
      if (owned->GetRole() != Component::Role::Panel || !owned->IsEnabled()) continue;
      const auto& panel = static_cast<const Panel&>(*owned);
      // A panel with a layer starts afresh, dropping the order and depth gathered above it. Depths
      // of 5 and then 3 add up to 8, but if the second panel sets a layer, 3 is left.
      if (const auto layer = panel.SortingLayer()) standing = {.layer = *layer, .place = standing.place};
      standing.order = panel.SortingOrder().value_or(standing.order);
      standing.panelDepth += panel.Depth().value_or(0);
      if (panel.SortingLayer() || panel.SortingOrder() || panel.Depth()) standing.panelPlace = standing.place;
    }
  }
  for (const auto& owned : node.Components()) {
    if (owned->GetRole() != Component::Role::Drawable) continue;
    standing.depth = static_cast<const Drawable&>(*owned).Depth();
    break;
  }
  return standing;
}

}  // namespace

std::vector<Node*> ActiveNodes() {
  std::vector<Node*> nodes;
  CollectActive(*Global<World>().Root(), nodes);
  return nodes;
}

std::vector<Node*> FindActive(std::string_view path) {
  std::vector<Node*> found{Global<World>().Root()};
  for (std::string_view name : SplitWords(path, "/")) {
    const size_t hash = name.rfind('#');
    // Without a number from 1 up after it, "#" remains part of the name that is looked for.
    const size_t place = hash == name.npos ? 0 : ToNumber<size_t>(name.substr(hash + 1)).value_or(0);
    if (place > 0) name = name.substr(0, hash);

    std::vector<Node*> below;
    for (Node* parent : std::exchange(found, {})) CollectActive(*parent, below);
    for (Node* node : below) {
      // When one found parent lies within another, both walks meet the same nodes; each is kept
      // once, so that "#2" counts different nodes.
      if (Matches(*node, name) && std::ranges::count(found, node) == 0) found.push_back(node);
    }
    if (place > 0) found = place <= found.size() ? std::vector{found[place - 1]} : std::vector<Node*>();
  }
  return found;
}

std::string TextOf(const Node& node) {
  for (const Label* label : node.GetAllInChildren<Label>()) {
    if (label->IsActiveAndEnabled()) return label->PlainText();
  }
  return {};
}

std::string DownloadCount() {
  const std::vector<Node*> counts = FindActive("AssetLoadingScreen/Count");
  return counts.empty() ? "" : TextOf(*counts[0]);
}

Rect ScreenRect(const Node& node) {
  const BoxCollider* collider = node.Get<BoxCollider>();
  const Widget* widget = node.Get<Widget>();
  return node.WorldTransform().Bounds(collider ? collider->LocalRect() : widget ? widget->LocalRect() : Rect());
}

bool IsReachable(const Node& node) {
  const Node* hit = Global<Input>().Raycast(ScreenRect(node).Center());
  // A node with its own collider must be hit itself; one without may be hit through a node inside
  // it or around it.
  return hit && (hit == &node || (!node.Get<BoxCollider>() && (hit->IsWithin(&node) || node.IsWithin(hit))));
}

const Node* CoverOf(const Node& node) {
  const Node* hit = Global<Input>().Raycast(ScreenRect(node).Center());
  return hit && !IsReachable(node) && StandingOf(*hit) > StandingOf(node) ? hit : nullptr;
}

std::string DumpScreen() {
  std::string lines;
  for (Node* node : Global<World>().Root()->Children()) Dump(*node, 0, lines);
  return lines;
}

}  // namespace fk::drive
