/*
 * Supplies the building blocks of the outline effects. PaintedPass::Append gives a callback its
 * own camera and target texture, and the two free functions are what such callbacks paint with:
 * DrawSilhouette recolours a drawable's quads, and AddLight adds a texture over the whole screen.
 */
#include "debug/outline/render_passes.h"

#include "engine/render/scene_walk.h"

namespace fk {

Node* PaintedPass::Append(Node* parent, std::string name, TexturePtr target, Callback<void(Canvas&)> paint) {
  // Putting each new node at index 0 makes passes under one parent run in the order they were
  // appended, so a pass can read what an earlier one wrote.
  Node* node = Node::Create(std::move(name), parent);
  // Cameras draw from the last in the tree to the first.
  node->SetSiblingIndex(0);
  Camera* camera = node->Add<Camera>();
  camera->SetSize(kScreenSize);
  camera->SetTargetTexture(std::move(target));
  node->Add<PaintedPass>()->paint = std::move(paint);
  return node;
}

// The drawable is drawn aside, and each of its quads is then drawn again under a full overlay.
void DrawSilhouette(Canvas& canvas, Drawable& drawable, Color color) {
  if (!drawable.IsActiveAndEnabled()) return;
  Canvas aside;
  aside.state = ScreenState();
  aside.state.transform = drawable.GetNode()->WorldTransform();
  drawable.Draw(aside);
  for (const Canvas::Batch& batch : aside.Batches()) {
    // Vertices are taken in fours, and a remainder of fewer than four is left out.
    for (int first = 0; first + 4 <= batch.vertexCount; first += 4) {
      const Canvas::Vertex* quad = aside.Vertices() + batch.firstVertex + first;
      const Canvas::Vertex &topLeft = quad[0], &bottomRight = quad[2], &bottomLeft = quad[3];
      // The bottom edge becomes the x axis, the left edge the y axis and the bottom left corner
      // the origin. Rotation and skew survive, but the top right corner is not consulted, so the
      // quad is drawn as a parallelogram.
      const Affine place{bottomRight.x - bottomLeft.x,
                         bottomRight.y - bottomLeft.y,
                         topLeft.x - bottomLeft.x,
                         topLeft.y - bottomLeft.y,
                         bottomLeft.x,
                         bottomLeft.y};
      canvas.DrawQuad(batch.texture, place, {0, 0, 1, 1}, {bottomLeft.u, bottomLeft.v, bottomRight.u, topLeft.v},
                      {.color = Color::White().WithAlpha(topLeft.a / 255.f), .overlay = color});
    }
  }
}

void AddLight(Canvas& canvas, Texture& texture, float share, Vec2 offset) {
  // One quad can add the texture at most once, so larger shares take several: 2.5 draws at 1, 1
  // and 0.5. A share of 0 or less draws nothing.
  for (; share > 0; --share) {
    canvas.DrawQuad(&texture, Rect::Around(offset, kScreenSize), Canvas::kWholeUv,
                    {.color = Color::White().WithAlpha(std::min(share, 1.f)), .additive = true});
  }
}

}  // namespace fk
