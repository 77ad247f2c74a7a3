#pragma once

#include <span>
#include <vector>

#include "engine/render/scene_walk.h"

namespace fk {

// Triangles for the screen or for one camera's texture.
struct RenderPass {
  Texture* target = nullptr;
  Canvas canvas;  // in pixels from the target's top left
};

// What the graphics driver is asked to draw: one call for each batch of each pass.
size_t CountDrawCalls(std::span<const RenderPass* const> passes);

// Turns the scene tree into passes: those of the cameras, and last the screen's.
class FrameBuilder {
 public:
  // The passes point into the tree's textures, and are good until that changes.
  std::span<const RenderPass* const> Build(const Node& root);

 private:
  void BuildPass(const Node& root, Texture* target, const Rect& view);

  SceneWalk m_walk;
  std::vector<Camera*> m_cameras;
  std::vector<const SceneWalk::Item*> m_order;
  std::vector<RenderPass> m_passes;
  size_t m_passCount = 0;
  std::vector<const RenderPass*> m_submitted;
};

}  // namespace fk
