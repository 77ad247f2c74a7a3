#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/canvas.h"

namespace fk {

// What a laid-out page looks like, as shapes from back to front. The origin is the page's top left, and y points up.
class PagePicture {
 public:
  struct TextStyle {
    int size = 0;
    bool bold = false, italic = false, underlined = false, struckOut = false;
  };
  // Corners run clockwise from the top left, and sides clockwise from the top.
  struct Box {
    Rect rect;
    std::array<Vec2, 4> radii{};
  };
  struct Side {
    float width = 0;
    Color color;
  };

  static float TextWidth(std::string_view text, const TextStyle& style);

  void AddText(std::string_view text, const TextStyle& style, Vec2 topLeft, Color color);
  void AddFill(const Box& box, Color color);
  void AddBorder(const Box& box, const std::array<Side, 4>& sides);
  void AddImage(const TexturePtr& image, const Rect& rect);
  // Applies to the shapes added until the matching PopClip.
  void PushClip(const Rect& clip);
  void PopClip();

  void Draw(Canvas& canvas) const;

 private:
  struct Shape {
    Texture* texture = nullptr;
    Rect bounds;
    std::optional<Rect> clip;
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
  };

  Shape& AddShape(Texture* texture, const Rect& bounds);
  static void AddQuad(Shape& shape, const std::array<MeshVertex, 4>& corners);
  static void AddQuad(Shape& shape, const Rect& rect, const Rect& uv, Color color);

  std::vector<Shape> m_shapes;
  std::vector<Rect> m_clips;
  std::vector<TexturePtr> m_images;
};

}  // namespace fk
