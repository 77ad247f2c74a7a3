/*
 * Builds a frame's passes by walking the scene for the screen, then walking each camera's subtree
 * found on the way. Each walk's drawables are sorted by rank and draw into the pass's canvas.
 * Passes and lists are kept between calls for reuse, so a new build overwrites what the last one
 * returned.
 */
#include "engine/render/frame_builder.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace fk {

size_t CountDrawCalls(std::span<const RenderPass* const> passes) {
  size_t calls = 0;
  for (const RenderPass* pass : passes) calls += pass->canvas.Batches().size();
  return calls;
}

std::span<const RenderPass* const> FrameBuilder::Build(const Node& root) {
  m_passCount = 0;
  m_cameras.clear();
  BuildPass(root, nullptr, ScreenState().clip);
  // By index, since a camera's subtree may hold further cameras.
  for (size_t i = 0; i < m_cameras.size(); ++i) {
    const Camera& camera = *m_cameras[i];
    if (camera.TargetTexture()) BuildPass(*camera.GetNode(), camera.TargetTexture().get(), camera.View());
  }
  m_submitted.clear();
  // Backwards, so that a camera's texture is drawn before the pass in which the camera was found.
  // Pointers are taken only now, since adding passes can move them.
  for (size_t i = m_passCount; i-- > 0;) m_submitted.push_back(&m_passes[i]);
  return m_submitted;
}

void FrameBuilder::BuildPass(const Node& root, Texture* target, const Rect& view) {
  const Vec2 size = target ? target->Size() : kScreenSize;
  const Vec2 zoom = size / view.Size();
  // Scene y grows upwards and pixel y downwards. A 256 square view around the origin on a 512
  // texture has zoom 2, and puts (10, 20) at pixel (276, 216).
  const Affine toPixels{zoom.x, 0, 0, -zoom.y, -view.left * zoom.x, view.top * zoom.y};
  m_walk.Run(root, {toPixels, 1, {0, 0, size.x, size.y}}, Component::Role::Drawable);
  m_cameras.insert(m_cameras.end(), m_walk.cameras.begin(), m_walk.cameras.end());

  m_order.clear();
  for (const SceneWalk::Item& item : m_walk.items) m_order.push_back(&item);
  const auto isBehind = [](const SceneWalk::Item* a, const SceneWalk::Item* b) { return a->rank < b->rank; };
  if (!std::is_sorted(m_order.begin(), m_order.end(), isBehind)) std::sort(m_order.begin(), m_order.end(), isBehind);

  if (m_passCount == m_passes.size()) m_passes.emplace_back();
  RenderPass& pass = m_passes[m_passCount++];
  pass.target = target;
  pass.canvas.Clear();
  for (const SceneWalk::Item* item : m_order) {
    pass.canvas.state = item->state;
    try {
      static_cast<Drawable*>(item->component)->Draw(pass.canvas);
    } catch (...) {
      Log::Escaped(item->component->GetNode()->Path());
    }
  }
}

}  // namespace fk
