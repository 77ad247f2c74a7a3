#pragma once

#include <optional>
#include <string>

#include "engine/render/canvas.h"
#include "engine/scene/component.h"

namespace fk {

// A component that draws. Drawing goes by the panels' layer, order and depth, then by the drawable's own depth, and
// then by the order of the tree.
class Drawable : public Component {
  FK_TYPE(Drawable);

 public:
  int Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }

  virtual void Draw(Canvas& canvas) = 0;
  // Where it draws, in its node's space, if it knows; it is skipped when that is clipped away.
  virtual std::optional<Rect> DrawBounds() { return std::nullopt; }

 protected:
  Drawable() : Component(Role::Drawable) {}

 private:
  int m_depth = 0;
};

// Gives its node and all below it an alpha, a clip and a place in the drawing order. With no depth, layer or order of
// its own, what it holds stays in the order of the panel above.
class Panel : public Component {
  FK_TYPE(Panel);

 public:
  Panel() : Component(Role::Panel) {}

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = alpha; }

  // Added to that of the panels above, up to one that names a layer.
  std::optional<int> Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }
  // One of the built-in "sorting_layers.xml", which lists them from back to front around "Default".
  void SetSortingLayer(const std::string& name);
  std::optional<int> SortingLayer() const { return m_layer; }
  void SetSortingOrder(int order) { m_order = order; }
  std::optional<int> SortingOrder() const { return m_order; }

  // A size of 0 clips nothing.
  Vec2 ClipSize() const { return m_clipSize; }
  void SetClipSize(Vec2 size) { m_clipSize = size; }
  Vec2 ClipOffset() const { return m_clipOffset; }
  void SetClipOffset(Vec2 offset) { m_clipOffset = offset; }

 private:
  float m_alpha = 1;
  std::optional<int> m_depth, m_layer, m_order;
  Vec2 m_clipSize, m_clipOffset;
};

// Takes its node and all below it off the screen, and draws them into a texture instead.
class Camera : public Component {
  FK_TYPE(Camera);

 public:
  Camera() : Component(Role::Camera) {}

  const TexturePtr& TargetTexture() const { return m_target; }
  void SetTargetTexture(TexturePtr target) { m_target = std::move(target); }
  // What fills the texture, in the node's own space.
  Rect View() const { return Rect::Around(m_center, m_size); }
  void SetCenter(Vec2 center) { m_center = center; }
  void SetSize(Vec2 size) { m_size = size; }

 private:
  TexturePtr m_target;
  Vec2 m_center;
  Vec2 m_size{256, 256};
};

}  // namespace fk
