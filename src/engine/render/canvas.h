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
  // Vertices and indices as they were drawn, the indices counting from the shape's first vertex.
  struct Shape {
    int batch, firstVertex, vertexCount, firstIndex, indexCount;
  };
  void AddQuad(Texture* texture, const Affine& transform, const Rect& rect, const Rect& uv, const Paint& paint);
  void AddLayer(Texture* texture, Texture::Variant variant, const Affine& transform, const Rect& rect, const Rect& uv,
                Premultiplied color);
  // Room for the next shape, which Commit then files.
  Vertex* NextVertices(int count);
  int* NextIndices(int count);
  void Commit(Texture* texture, Texture::Variant variant, int vertexCount, int indexCount);
  int ChooseBatch(Texture* texture, Texture::Variant variant, const Rect& bounds) const;
  // Copies the shapes batch by batch, once they are asked for.
  void LayOut() const;

  // The vectors only grow; the counts say how much of them is in use.
  std::vector<Vertex> m_vertices;
  std::vector<int> m_indices;
  int m_vertexCount = 0, m_indexCount = 0;
  std::vector<Shape> m_shapes;
  // Laying out, which the accessors do, sets where each batch begins.
  mutable std::vector<Batch> m_batches;
  mutable bool m_isLaidOut = true;
  mutable std::vector<Vertex> m_laidVertices;
  mutable std::vector<int> m_laidIndices;
  mutable std::vector<int> m_cursors;
};

}  // namespace fk
