#include "engine/render/canvas.h"

namespace fk {
namespace {

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

}  // namespace

void Canvas::Clear() {
  m_vertexCount = m_indexCount = 0;
  m_batches.clear();
}

Canvas::Batch& Canvas::Reserve(Texture* texture, Texture::Variant variant, int vertexCount, int indexCount) {
  if (m_vertexCount + vertexCount > std::ssize(m_vertices))
    m_vertices.resize(std::size_t{2} * (m_vertexCount + vertexCount));
  if (m_indexCount + indexCount > std::ssize(m_indices)) m_indices.resize(std::size_t{2} * (m_indexCount + indexCount));
  if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().variant != variant ||
      m_batches.back().clip != state.clip) {
    m_batches.push_back({texture, variant, state.clip, m_vertexCount, 0, m_indexCount, 0});
  }
  return m_batches.back();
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
  if (cover > 0) {
    AddLayer(texture, Texture::Variant::Silhouette, transform, rect, uv,
             {paint.overlay.r * cover, paint.overlay.g * cover, paint.overlay.b * cover, 0});
  }
}

void Canvas::AddLayer(Texture* texture, Texture::Variant variant, const Affine& transform, const Rect& rect,
                      const Rect& uv, Premultiplied color) {
  Batch& batch = Reserve(texture, variant, 4, 6);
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
  Vertex* vertex = &m_vertices[m_vertexCount];
  vertex[0] = corner(rect.left, rect.top, uv.left, uv.top);
  vertex[1] = corner(rect.right, rect.top, uv.right, uv.top);
  vertex[2] = corner(rect.right, rect.bottom, uv.right, uv.bottom);
  vertex[3] = corner(rect.left, rect.bottom, uv.left, uv.bottom);
  int* index = &m_indices[m_indexCount];
  for (const int offset : {0, 1, 2, 0, 2, 3}) *index++ = batch.vertexCount + offset;
  batch.vertexCount += 4;
  batch.indexCount += 6;
  m_vertexCount += 4;
  m_indexCount += 6;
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
  Batch& batch = Reserve(texture, Texture::Variant::Normal, vertexCount, indexCount);
  for (const int index : triangles) m_indices[m_indexCount++] = batch.vertexCount + index;
  for (const auto& [position, uv, color] : vertices) {
    const Vec2 place = state.transform * position;
    const float alpha = color.a * state.alpha;
    m_vertices[m_vertexCount++] = {
        place.x, place.y, ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha),
        uv.x,    uv.y};
  }
  batch.vertexCount += vertexCount;
  batch.indexCount += indexCount;
}

}  // namespace fk
