/*
 * Turns quads, nine-slices and meshes into premultiplied, transformed vertices and sorts them into
 * batches. Every shape ends in Commit, which lets ChooseBatch pick a batch or opens a new one, and
 * appends to that batch's own storage. The accessors call LayOut, which joins those pieces into
 * one vertex and one index array if anything was committed since the last time. Pointers taken
 * from the accessors may therefore dangle once more shapes are drawn and laid out.
 */
#include "engine/render/canvas.h"

namespace fk {
namespace {

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

// Room for so many more after the first `used`. The vectors only grow, and are reused from frame to frame.
template <class T>
T* Room(std::vector<T>& storage, int used, size_t more) {
  const size_t needed = static_cast<size_t>(used) + more;
  // Growing to twice the need keeps resizes rare: with 6 used, 4 more and a size of 8, the vector
  // goes to 20. The returned pointer holds only until the same vector grows again.
  if (storage.size() < needed) storage.resize(2 * needed);
  return storage.data() + used;
}

}  // namespace

void Canvas::Clear() {
  // The contents keep their old vertices, which do no harm because a new batch starts with counts
  // of 0 and overwrites them.
  m_batches.clear();
  m_isLaidOut = true;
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
    // The match is tested before the overlap, since a shape may join a batch that it overlaps:
    // later triangles of a batch are drawn over earlier ones. Take batches A, B, A and a new shape
    // of A. If it overlaps only B, the walk stops there with the last batch chosen; if it overlaps
    // nothing, it reaches the first.
    if (batch.texture == texture && batch.variant == variant && batch.clip == state.clip) chosen = i;
    if (overlaps(batch.bounds)) break;
  }
  return chosen;
}

void Canvas::Commit(Texture* texture, Texture::Variant variant, std::span<const Vertex> vertices,
                    std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  // Starting from the first vertex keeps the origin out of the bounds. The clip is not applied to
  // them, so an overlap may be assumed where none is visible, which costs a batch at most and
  // leaves the picture right.
  Rect bounds{vertices.front().x, vertices.front().y, vertices.front().x, vertices.front().y};
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.x, vertex.y, vertex.x, vertex.y});
  int batch = ChooseBatch(texture, variant, bounds);
  if (batch < 0) {
    batch = static_cast<int>(m_batches.size());
    m_batches.push_back({texture, variant, state.clip, 0, 0, 0, 0, bounds});
    // Batches grow by one at a time, so one more entry is enough; earlier frames may have left
    // more.
    if (m_contents.size() < m_batches.size()) m_contents.emplace_back();
  }
  Batch& chosen = m_batches[static_cast<size_t>(batch)];
  Contents& contents = m_contents[static_cast<size_t>(batch)];
  std::ranges::copy(vertices, Room(contents.vertices, chosen.vertexCount, vertices.size()));
  int* index = Room(contents.indices, chosen.indexCount, indices.size());
  // Shifts the shape's indices past the vertices already in the batch: after 4 vertices, 0 1 2 0 2
  // 3 becomes 4 5 6 4 6 7. This needs the old vertexCount, so the counts are raised afterwards.
  for (const int corner : indices) *index++ = chosen.vertexCount + corner;
  chosen.bounds = chosen.bounds.Union(bounds);
  chosen.vertexCount += static_cast<int>(vertices.size());
  chosen.indexCount += static_cast<int>(indices.size());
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
  // Does the work once after the last Commit, which clears the flag.
  if (std::exchange(m_isLaidOut, true)) return;
  int vertices = 0, indices = 0;
  for (Batch& batch : m_batches) {
    batch.firstVertex = vertices;
    batch.firstIndex = indices;
    vertices += batch.vertexCount;
    indices += batch.indexCount;
  }
  // The laid arrays never shrink, so their size says nothing about how much is in use; the last
  // batch's start and count do.
  if (std::ssize(m_laidVertices) < vertices) m_laidVertices.resize(static_cast<size_t>(vertices));
  if (std::ssize(m_laidIndices) < indices) m_laidIndices.resize(static_cast<size_t>(indices));
  for (size_t i = 0; i < m_batches.size(); ++i) {
    const Batch& batch = m_batches[i];
    std::copy_n(m_contents[i].vertices.begin(), batch.vertexCount, m_laidVertices.begin() + batch.firstVertex);
    std::copy_n(m_contents[i].indices.begin(), batch.indexCount, m_laidIndices.begin() + batch.firstIndex);
  }
}

void Canvas::DrawQuad(Texture* texture, const Rect& rect, const Rect& uv, const Paint& paint) {
  AddQuad(texture, state.transform, rect, uv, paint);
}

void Canvas::DrawQuad(Texture* texture, const Affine& local, const Rect& rect, const Rect& uv, const Paint& paint) {
  // The local transform applies first, then that of the node.
  AddQuad(texture, state.transform * local, rect, uv, paint);
}

// With premultiplied blending, a colour without alpha adds; so additive shapes share a batch with the others.
void Canvas::AddQuad(Texture* texture, const Affine& transform, const Rect& rect, const Rect& uv, const Paint& paint) {
  const float alpha = Clamp01(paint.color.a * state.alpha);
  if (alpha == 0) return;
  // Splits the strength between picture and overlay. With alpha 0.8 and an overlay of 0.25, cover
  // is 0.2 and rest 0.6, yet the picture's layer still carries the full alpha of 0.8. The overlay
  // then has alpha 0 and merely adds its share, so the background is dimmed once and not twice. At
  // an overlay of 1, rest is 0 and only the flat colour remains.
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
  // Corners run from the top left through top right and bottom right to bottom left; both
  // triangles share the diagonal from 0 to 2.
  static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  const Vertex corners[] = {
      corner(rect.left, rect.top, uv.left, uv.top), corner(rect.right, rect.top, uv.right, uv.top),
      corner(rect.right, rect.bottom, uv.right, uv.bottom), corner(rect.left, rect.bottom, uv.left, uv.bottom)};
  Commit(texture, variant, corners, kTriangles);
}

// Borders that do not fit are shrunk together.
void Canvas::DrawNineSlice(const SpriteData& sprite, const Rect& rect, const Paint& paint) {
  // Borders of 20 and 20 in a width of 30 give 0.75, so each becomes 15 wide and the empty middle
  // column is skipped below. The maximum with 1 avoids dividing by zero for a sprite without
  // borders.
  const float across = std::min(1.f, rect.Width() / std::max(1, sprite.borderLeft + sprite.borderRight));
  const float down = std::min(1.f, rect.Height() / std::max(1, sprite.borderTop + sprite.borderBottom));
  const Rect uv = sprite.Uv();
  // Unlike a quad, a nine-slice needs a texture.
  const Vec2 texel = 1.f / sprite.texture->Size();
  const float xs[] = {rect.left, rect.left + sprite.borderLeft * across, rect.right - sprite.borderRight * across,
                      rect.right};
  const float ys[] = {rect.top, rect.top - sprite.borderTop * down, rect.bottom + sprite.borderBottom * down,
                      rect.bottom};
  const float us[] = {uv.left, uv.left + sprite.borderLeft * texel.x, uv.right - sprite.borderRight * texel.x,
                      uv.right};
  // Texture rows grow downwards while y grows upwards, hence the signs opposite to those of ys.
  // The borders are not shrunk here, so a narrow rectangle squeezes the whole border instead of
  // cutting it.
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
  // Scratch storage, kept between calls for its memory; Commit copies out of it.
  m_meshVertices.clear();
  for (const auto& [position, uv, color] : vertices) {
    const Vec2 place = state.transform * position;
    const float alpha = color.a * state.alpha;
    m_meshVertices.push_back({place.x, place.y, ToByte(color.r * alpha), ToByte(color.g * alpha),
                              ToByte(color.b * alpha), ToByte(alpha), uv.x, uv.y});
  }
  Commit(texture, Texture::Variant::Normal, m_meshVertices, triangles);
}

}  // namespace fk
