// What the outline effects are put together from.
#pragma once

#include "engine/api.h"

namespace fk {

// Draws whatever its callback paints.
class PaintedPass : public Drawable {
 public:
  // Adds a pass that paints, in screen units, into the target. It runs after the parent's earlier passes.
  static Node* Append(Node* parent, std::string name, TexturePtr target, Callback<void(Canvas&)> paint);

  void Draw(Canvas& canvas) override { paint(canvas); }

  Callback<void(Canvas&)> paint;
};

// The shape of a sprite or a rig in one colour, where it stands on the screen. One that is hidden draws nothing.
void DrawSilhouette(Canvas& canvas, Drawable& drawable, Color color);
// Adds a share of the texture's light to the whole screen.
void AddLight(Canvas& canvas, Texture& texture, float share, Vec2 offset = {});

}  // namespace fk
