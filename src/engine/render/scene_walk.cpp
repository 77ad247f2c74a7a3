/*
 * Walks the tree depth first and lists the enabled components of one role, each with the
 * transform, alpha, clip and rank it inherits. Every node works on its own copy of the inherited
 * item, so what a panel changes reaches its node and those below, but not its siblings. Cameras
 * met on the way are listed for the caller, and their subtrees are left out.
 */
#include "engine/render/scene_walk.h"

#include "engine/scene/node.h"

namespace fk {
namespace {

using Role = Component::Role;

void Inherit(const Panel& panel, SceneWalk::Item& item, int index) {
  item.state.alpha *= panel.Alpha();
  if (panel.ClipSize() != Vec2()) {
    // The clip is the box around the transformed area, so a rotated panel clips to its bounds.
    const Rect clip = item.state.transform.Bounds(Rect::Around(panel.ClipOffset(), panel.ClipSize()));
    item.state.clip = item.state.clip.Intersection(clip);
  }
  // Naming a layer starts a new rank: under a panel of depth 5, one with a layer and depth 2 ends
  // at 2, not 7.
  if (const auto layer = panel.SortingLayer()) item.rank = {.layer = *layer};
  item.rank.order = panel.SortingOrder().value_or(item.rank.order);
  item.rank.panelDepth += panel.Depth().value_or(0);
  if (panel.SortingLayer() || panel.SortingOrder() || panel.Depth()) item.rank.panelIndex = index;
}

bool IsOutsideItsClip(Drawable& drawable, const Canvas::State& state) {
  const std::optional<Rect> bounds = drawable.DrawBounds();
  return bounds && state.transform.Bounds(*bounds).Intersection(state.clip).IsEmpty();
}

}  // namespace

Canvas::State ScreenState() { return {.clip = Rect::Around({}, kScreenSize)}; }

void SceneWalk::Run(const Node& root, const Canvas::State& state, Role wanted) {
  items.clear();
  cameras.clear();
  m_wanted = wanted;
  m_index = 0;
  Visit(root, {.state = state}, true);
}

void SceneWalk::Visit(const Node& node, Item item, bool isRoot) {
  const bool isDrawing = m_wanted == Role::Drawable;
  // The root's own placement is left out, since the given state already maps from its space.
  if (!isRoot) {
    const Vec2 scale = isDrawing ? node.Scale() * node.DrawScale() : node.Scale();
    item.state.transform = item.state.transform * Affine::From(node.Position(), node.Rotation(), scale);
  }
  // A collider ranks as the first drawable on its node does, enabled or not.
  const Drawable* firstDrawable = nullptr;
  // Panels are applied in a loop of their own, so they also affect components listed before them
  // on the node.
  for (const auto& owned : node.Components()) {
    Component* component = owned.get();
    const Role role = component->GetRole();
    if (role == Role::Drawable && !firstDrawable) firstDrawable = static_cast<Drawable*>(component);
    if (role == Role::Panel && component->IsEnabled()) Inherit(*static_cast<Panel*>(component), item, ++m_index);
    // A disabled camera still hides its subtree, but is not listed. The root's camera is passed
    // over, or its own pass would stop here.
    if (role == Role::Camera && !isRoot) {
      if (component->IsEnabled()) cameras.push_back(static_cast<Camera*>(component));
      return;
    }
  }
  // Clips only shrink and an alpha of 0 stays 0 further down, so the whole subtree can be skipped.
  // Alpha does not stop walks for other roles.
  if (item.state.clip.IsEmpty() || (isDrawing && item.state.alpha <= 0)) return;

  for (const auto& owned : node.Components()) {
    item.component = owned.get();
    if (item.component->GetRole() != m_wanted || !item.component->IsEnabled()) continue;
    const Drawable* ranking = isDrawing ? static_cast<Drawable*>(item.component) : firstDrawable;
    item.rank.depth = ranking ? ranking->Depth() : 0;
    item.rank.index = ++m_index;
    // Culled here, while the component is at hand, rather than in a second pass over scattered components.
    if (isDrawing && IsOutsideItsClip(*static_cast<Drawable*>(item.component), item.state)) continue;
    items.push_back(item);
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.Child(i);
    if (child.IsActiveSelf()) Visit(child, item, false);
  }
}

}  // namespace fk
