#include "engine/render/canvas.h"

namespace fk {
namespace {

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

}  // namespace

void Canvas::Clear() {
  m_vertexCount = m_indexCount = 0;
  m_shapes.clear();
  m_batches.clear();
  m_isLaidOut = true;
}

Canvas::Vertex* Canvas::NextVertices(int count) {
  if (m_vertexCount + count > std::ssize(m_vertices)) m_vertices.resize(std::size_t{2} * (m_vertexCount + count));
  return &m_vertices[m_vertexCount];
}

int* Canvas::NextIndices(int count) {
  if (m_indexCount + count > std::ssize(m_indices)) m_indices.resize(std::size_t{2} * (m_indexCount + count));
  return &m_indices[m_indexCount];
}

// The earliest batch of the same kind that comes after every batch that the shape overlaps. Shapes that merely touch
// share no pixel. Only the last few batches are searched, so that a frame of many shapes stays quick.
int Canvas::ChooseBatch(Texture* texture, Texture::Variant variant, const Rect& bounds) const {
  constexpr int kMostBatchesSearched = 8;
  const auto overlaps = [&](const Rect& other) {
    return bounds.left < other.right && other.left < bounds.right && bounds.bottom < other.top &&
           other.bottom < bounds.top;
  };
  int chosen = -1;
  const int last = static_cast<int>(m_batches.size()) - 1;
  for (int i = last; i >= 0 && last - i < kMostBatchesSearched; --i) {
    const Batch& batch = m_batches[static_cast<size_t>(i)];
    if (batch.texture == texture && batch.variant == variant && batch.clip == state.clip) chosen = i;
    if (overlaps(batch.bounds)) break;
  }
  return chosen;
}

void Canvas::Commit(Texture* texture, Texture::Variant variant, int vertexCount, int indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  const Vertex* first = &m_vertices[m_vertexCount];
  Rect bounds{first->x, first->y, first->x, first->y};
  for (const Vertex* vertex = first; vertex != first + vertexCount; ++vertex) {
    bounds = bounds.Union({vertex->x, vertex->y, vertex->x, vertex->y});
  }
  int batch = ChooseBatch(texture, variant, bounds);
  if (batch < 0) {
    batch = static_cast<int>(m_batches.size());
    m_batches.push_back({texture, variant, state.clip, 0, 0, 0, 0, bounds});
  }
  Batch& chosen = m_batches[static_cast<size_t>(batch)];
  chosen.bounds = chosen.bounds.Union(bounds);
  chosen.vertexCount += vertexCount;
  chosen.indexCount += indexCount;
  m_shapes.push_back({batch, m_vertexCount, vertexCount, m_indexCount, indexCount});
  m_vertexCount += vertexCount;
  m_indexCount += indexCount;
  m_isLaidOut = false;
}

const std::vector<Canvas::Batch>& Canvas::Batches() const {
  LayOut();
  return m_batches;
}

const Canvas::Vertex* Canvas::Vertices() const {
  LayOut();
  return m_laidVertices.data();
}

const int* Canvas::Indices() const {
  LayOut();
  return m_laidIndices.data();
}

void Canvas::LayOut() const {
  if (std::exchange(m_isLaidOut, true)) return;
  // Batches never move, so their places in the laid-out arrays follow from their counts alone.
  std::vector<Batch>& batches = m_batches;
  int vertices = 0, indices = 0;
  for (Batch& batch : batches) {
    batch.firstVertex = vertices;
    batch.firstIndex = indices;
    vertices += batch.vertexCount;
    indices += batch.indexCount;
  }
  if (std::ssize(m_laidVertices) < vertices) m_laidVertices.resize(static_cast<size_t>(vertices));
  if (std::ssize(m_laidIndices) < indices) m_laidIndices.resize(static_cast<size_t>(indices));
  m_cursors.assign(batches.size() * 2, 0);
  for (const Shape& shape : m_shapes) {
    const Batch& batch = batches[static_cast<size_t>(shape.batch)];
    int& placedVertices = m_cursors[2 * static_cast<size_t>(shape.batch)];
    int& placedIndices = m_cursors[2 * static_cast<size_t>(shape.batch) + 1];
    const auto laidVertex = static_cast<size_t>(int64_t{batch.firstVertex} + placedVertices);
    const auto laidIndex = static_cast<size_t>(int64_t{batch.firstIndex} + placedIndices);
    std::copy_n(&m_vertices[static_cast<size_t>(shape.firstVertex)], shape.vertexCount, &m_laidVertices[laidVertex]);
    for (int i = 0; i < shape.indexCount; ++i) {
      m_laidIndices[laidIndex + static_cast<size_t>(i)] =
          m_indices[static_cast<size_t>(shape.firstIndex) + static_cast<size_t>(i)] + placedVertices;
    }
    placedVertices += shape.vertexCount;
    placedIndices += shape.indexCount;
  }
}

void Canvas::DrawQuad(Texture* texture, const Rect& rect, const Rect& uv, const Paint& paint) {
  AddQuad(texture, state.transform, rect, uv, paint);
}

void Canvas::DrawQuad(Texture* texture, const Affine& local, const Rect& rect, const Rect& uv, const Paint& paint) {
  AddQuad(texture, state.transform * local, rect, uv, paint);
}

// With premultiplied blending, a colour without alpha adds; so additive shapes share a batch with the others.
void Canvas::AddQuad(Texture* texture, const Affine& transform, const Rect& rect, const Rect& uv, const Paint& paint) {
  const float alpha = Clamp01(paint.color.a * state.alpha);
  if (alpha == 0) return;
  const float cover = alpha * Clamp01(paint.overlay.a), rest = alpha - cover;
  AddLayer(texture, paint.grey ? Texture::Variant::Grey : Texture::Variant::Normal, transform, rect, uv,
           {paint.color.r * rest, paint.color.g * rest, paint.color.b * rest, paint.additive ? 0 : alpha});
  if (cover <= 0) return;
  const Premultiplied overlay{paint.overlay.r * cover, paint.overlay.g * cover, paint.overlay.b * cover, 0};
  // A silhouette that lies beside the picture keeps the overlay in the picture's batch.
  if (const float shift = texture ? texture->SilhouetteShift() : 0; shift > 0) {
    AddLayer(texture, Texture::Variant::Normal, transform, rect, {uv.left + shift, uv.bottom, uv.right + shift, uv.top},
             overlay);
  } else {
    AddLayer(texture, Texture::Variant::Silhouette, transform, rect, uv, overlay);
  }
}

void Canvas::AddLayer(Texture* texture, Texture::Variant variant, const Affine& transform, const Rect& rect,
                      const Rect& uv, Premultiplied color) {
  const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  const auto corner = [&](float x, float y, float u, float v) {
    return Vertex{transform.a * x + transform.c * y + transform.tx,
                  transform.b * x + transform.d * y + transform.ty,
                  r,
                  g,
                  b,
                  a,
                  u,
                  v};
  };
  Vertex* vertex = NextVertices(4);
  vertex[0] = corner(rect.left, rect.top, uv.left, uv.top);
  vertex[1] = corner(rect.right, rect.top, uv.right, uv.top);
  vertex[2] = corner(rect.right, rect.bottom, uv.right, uv.bottom);
  vertex[3] = corner(rect.left, rect.bottom, uv.left, uv.bottom);
  int* index = NextIndices(6);
  for (const int offset : {0, 1, 2, 0, 2, 3}) *index++ = offset;
  Commit(texture, variant, 4, 6);
}

// Borders that do not fit are shrunk together.
void Canvas::DrawNineSlice(const SpriteData& sprite, const Rect& rect, const Paint& paint) {
  const float across = std::min(1.f, rect.Width() / std::max(1, sprite.borderLeft + sprite.borderRight));
  const float down = std::min(1.f, rect.Height() / std::max(1, sprite.borderTop + sprite.borderBottom));
  const Rect uv = sprite.Uv();
  const Vec2 texel = 1.f / sprite.texture->Size();
  const float xs[] = {rect.left, rect.left + sprite.borderLeft * across, rect.right - sprite.borderRight * across,
                      rect.right};
  const float ys[] = {rect.top, rect.top - sprite.borderTop * down, rect.bottom + sprite.borderBottom * down,
                      rect.bottom};
  const float us[] = {uv.left, uv.left + sprite.borderLeft * texel.x, uv.right - sprite.borderRight * texel.x,
                      uv.right};
  const float vs[] = {uv.top, uv.top + sprite.borderTop * texel.y, uv.bottom - sprite.borderBottom * texel.y,
                      uv.bottom};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{xs[column], ys[row + 1], xs[column + 1], ys[row]};
      if (!cell.IsEmpty()) DrawQuad(sprite.texture, cell, {us[column], vs[row + 1], us[column + 1], vs[row]}, paint);
    }
  }
}

void Canvas::DrawMesh(Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> triangles) {
  const int vertexCount = static_cast<int>(vertices.size()), indexCount = static_cast<int>(triangles.size());
  std::ranges::copy(triangles, NextIndices(indexCount));
  Vertex* next = NextVertices(vertexCount);
  for (const auto& [position, uv, color] : vertices) {
    const Vec2 place = state.transform * position;
    const float alpha = color.a * state.alpha;
    *next++ = {
        place.x, place.y, ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha),
        uv.x,    uv.y};
  }
  Commit(texture, Texture::Variant::Normal, vertexCount, indexCount);
}

}  // namespace fk
