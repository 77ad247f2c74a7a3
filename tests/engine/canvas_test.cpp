#include <gtest/gtest.h>

#include "engine/render/canvas.h"

namespace fk {
namespace {

struct Shape {
  char picture;  // 'a' or 'b'
  Rect rect;
};

// Each batch as its picture followed by its shapes, numbered in the order they were drawn: "a02 b1".
std::string Batches(std::initializer_list<Shape> shapes) {
  const TexturePtr a = Texture::FromPixels({1, 1, {255, 255, 255, 255}});
  const TexturePtr b = Texture::FromPixels({1, 1, {255, 255, 255, 255}});
  Canvas canvas;
  canvas.state.clip = Rect::Around({}, {1000, 1000});
  int number = 0;
  for (const auto& [picture, rect] : shapes) {
    // The red of its corners tells a shape from the others.
    const Color red{static_cast<float>(number++) / 255, 0, 0, 1};
    canvas.DrawQuad(picture == 'a' ? a.get() : b.get(), rect, Canvas::kWholeUv, {.color = red});
  }
  std::string text;
  for (const Canvas::Batch& batch : canvas.Batches()) {
    text += text.empty() ? "" : " ";
    text += batch.texture == a.get() ? 'a' : 'b';
    for (int index = 0; index < batch.indexCount; index += 6) {
      const int corner = canvas.Indices()[batch.firstIndex + index];
      EXPECT_LT(corner, batch.vertexCount);
      text += static_cast<char>('0' + canvas.Vertices()[batch.firstVertex + corner].r);
    }
  }
  return text;
}

// A shape moves back to an earlier batch of its picture only past shapes that it does not overlap, so the picture
// stays what it was.
TEST(Canvas, AShapeJoinsAnEarlierBatchOnlyPastShapesItDoesNotOverlap) {
  const Rect left{0, 0, 10, 10}, right{20, 0, 30, 10}, middle{5, 0, 15, 10}, touching{10, 0, 20, 10};
  EXPECT_EQ(Batches({{'a', left}, {'b', right}, {'a', left}}), "a02 b1");
  EXPECT_EQ(Batches({{'a', left}, {'b', middle}, {'a', right}}), "a02 b1");
  EXPECT_EQ(Batches({{'a', left}, {'b', middle}, {'a', left}}), "a0 b1 a2");
  EXPECT_EQ(Batches({{'a', left}, {'b', touching}, {'a', touching}}), "a0 b1 a2");
  EXPECT_EQ(Batches({{'a', left}, {'b', left}, {'a', touching}}), "a02 b1");
  // Two icons of a background, a picture and a frame each: three layers, not six.
  EXPECT_EQ(Batches({{'a', left}, {'b', left}, {'a', left}, {'a', right}, {'b', right}, {'a', right}}), "a03 b14 a25");
}

// A flash over a picture whose silhouette lies beside it is drawn from the same texture, and so in the same batch.
TEST(Canvas, AnOverlayFromASilhouetteBesideItsPictureStaysInThePicturesBatch) {
  const TexturePtr shared = Texture::ForPictures(4, 2);
  const TexturePtr plain = Texture::FromPixels({1, 1, {255, 255, 255, 255}});
  Canvas canvas;
  canvas.state.clip = Rect::Around({}, {1000, 1000});
  const Paint flash{.overlay = Color::White().WithAlpha(0.5f)};
  canvas.DrawQuad(shared.get(), {0, 0, 10, 10}, {0, 1, 0.25f, 0}, flash);
  canvas.DrawQuad(plain.get(), {0, 0, 10, 10}, Canvas::kWholeUv, flash);
  const std::vector<Canvas::Batch>& batches = canvas.Batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].vertexCount, 8);
  EXPECT_FLOAT_EQ(canvas.Vertices()[batches[0].firstVertex + 4].u, 0.5f);
  EXPECT_EQ(batches[2].variant, Texture::Variant::Silhouette);
}

// Each shape's indices keep pointing at its own corners once the shapes of a batch lie one after the other.
TEST(Canvas, TheShapesOfABatchIndexTheirOwnCorners) {
  const TexturePtr a = Texture::FromPixels({1, 1, {255, 255, 255, 255}});
  const TexturePtr b = Texture::FromPixels({1, 1, {255, 255, 255, 255}});
  Canvas canvas;
  canvas.state.clip = Rect::Around({}, {1000, 1000});
  canvas.DrawQuad(a.get(), {0, 0, 10, 10}, Canvas::kWholeUv, {});
  canvas.DrawQuad(b.get(), {20, 0, 30, 10}, Canvas::kWholeUv, {});
  const MeshVertex triangle[] = {{{40, 0}}, {{50, 0}}, {{40, 10}}};
  canvas.DrawMesh(a.get(), triangle, std::array{2, 1, 0});
  const std::vector<Canvas::Batch>& batches = canvas.Batches();
  ASSERT_EQ(batches.size(), 2u);
  ASSERT_EQ(batches[0].vertexCount, 7);
  ASSERT_EQ(batches[0].indexCount, 9);
  std::vector<float> xs;
  for (int i = 0; i < batches[0].indexCount; ++i) {
    xs.push_back(canvas.Vertices()[batches[0].firstVertex + canvas.Indices()[batches[0].firstIndex + i]].x);
  }
  EXPECT_EQ(xs, (std::vector<float>{0, 10, 10, 0, 10, 0, 40, 50, 40}));
  EXPECT_EQ(canvas.Vertices()[batches[1].firstVertex].x, 20);
}

}  // namespace
}  // namespace fk
