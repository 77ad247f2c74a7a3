#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace fk {

// How a shape is coloured.
struct Paint {
  Color color;
  bool additive = false;
  bool grey = false;
  // Laid over the picture; its alpha is the strength, and 1 gives a flat silhouette.
  Color overlay = Color::Clear();
};

// A corner of a free-form mesh.
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Collects the triangles of one pass in batches of one texture and clip each. Its memory is reused between frames.
// A shape joins an earlier batch of its texture when nothing drawn since that batch overlaps it: shapes that do not
// overlap look the same in either order, and the graphics driver gets far fewer batches.
class Canvas {
 public:
  struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
    bool operator==(const Vertex&) const = default;
  };
  struct Batch {
    Texture* texture;
    Texture::Variant variant;
    Rect clip;
    int firstVertex, vertexCount, firstIndex, indexCount;
    // Of all its shapes, in pixels.
    Rect bounds;
    bool operator==(const Batch&) const = default;
  };

  // The whole of a texture.
  static constexpr Rect kWholeUv{0, 1, 1, 0};

  // Shapes are given in the space of the drawable's node. A null texture fills with the colour.
  void DrawQuad(Texture* texture, const Rect& rect, const Rect& uv, const Paint& paint);
  // The same under a further transform, such as a bone's or a particle's.
  void DrawQuad(Texture* texture, const Affine& local, const Rect& rect, const Rect& uv, const Paint& paint);
  void DrawNineSlice(const SpriteData& sprite, const Rect& rect, const Paint& paint);
  void DrawMesh(Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> triangles);

  // What shapes are drawn under; a drawable may change it for its own.
  struct State {
    Affine transform;
    float alpha = 1;
    Rect clip;
  } state;

  void Clear();
  // In the order they are drawn. Each batch's vertices and indices lie together, its indices counting from its first
  // vertex.
  const std::vector<Batch>& Batches() const;
  const Vertex* Vertices() const;
  const int* Indices() const;

 private:
  struct Premultiplied {
    float r, g, b, a;
  };
  // The vertices and indices of a batch while the pass is drawn, as many as the batch counts.
  struct Contents {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  void AddQuad(Texture* texture, const Affine& transform, const Rect& rect, const Rect& uv, const Paint& paint);
  void AddLayer(Texture* texture, Texture::Variant variant, const Affine& transform, const Rect& rect, const Rect& uv,
                Premultiplied color);
  // Files a shape in its batch; its indices count from its own first vertex.
  void Commit(Texture* texture, Texture::Variant variant, std::span<const Vertex> vertices,
              std::span<const int> indices);
  int ChooseBatch(Texture* texture, Texture::Variant variant, const Rect& bounds) const;
  // Puts the batches one after the other, once they are asked for.
  void LayOut() const;

  // Laying out, which the accessors do, sets where each batch begins.
  mutable std::vector<Batch> m_batches;
  // One for each batch; they stay, with their memory, for the batches of later frames.
  std::vector<Contents> m_contents;
  std::vector<Vertex> m_meshVertices;
  mutable bool m_isLaidOut = true;
  mutable std::vector<Vertex> m_laidVertices;
  mutable std::vector<int> m_laidIndices;
};

}  // namespace fk
