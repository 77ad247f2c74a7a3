/*
 * Builds a sprite's mesh in a unit square and leaves the size to the node's scale. CreateSprite
 * looks the name up in the atlas, makes four or sixteen vertices, and passes them through
 * UpdateVertices, which places the border lines, shifts everything to the pivot and tints it.
 * Later changes of pivot, tint or, for sliced sprites, scale run only that second step on the
 * existing vertices, so it must give the same result however often it is repeated.
 */
#include "ui/framework/widgets/ui_sprite_3d.h"

namespace fk {
namespace {

constexpr int kSlicedLines = 4;

// Its lines are given in pixels from the sprite's top left. It has no triangles yet.
UISprite3D::Mesh MakeGrid(const SpriteData& sprite, const AtlasPtr& atlas, std::initializer_list<int> columns,
                          std::initializer_list<int> rows) {
  UISprite3D::Mesh mesh{.texture = sprite.texture, .textureOwner = atlas};
  for (const int y : rows) {
    for (const int x : columns) {
      // Pixel rows count downwards and positions upwards, so y is flipped: in a sprite 50 high,
      // row 10 lies at (50 - 10) / 50 = 0.8. The texture coordinates keep the downward count.
      mesh.vertices.push_back({.position = Vec2(x, sprite.height - y) / sprite.Size(),
                               .uv = Vec2(sprite.x + x, sprite.y + y) / sprite.texture->Size()});
    }
  }
  return mesh;
}

void AddCell(std::vector<int>& triangles, int topLeft, int columns) {
  const int bottomLeft = topLeft + columns;
  // With topLeft 5 and four columns, bottomLeft is 9, and the two triangles are 6, 9, 5 and 10, 9,
  // 6.
  triangles.insert(triangles.end(), {topLeft + 1, bottomLeft, topLeft, bottomLeft + 1, bottomLeft, topLeft + 1});
}

}  // namespace

FK_COMPONENT(UISprite3D, Drawable) {
  FK_FIELDS(m_spriteType, m_spriteName, m_fillCenter);
  FK_PROPERTY("m_atlas", SetAtlas);
  FK_PROPERTY("m_pivot", SetPivot);
  FK_PROPERTY("m_colorTint", SetColorTint);
}

void UISprite3D::SetAtlas(AtlasPtr atlas) {
  m_atlas = std::move(atlas);
  // The pointer came from the old atlas, whereas the mesh holds its own AtlasPtr and can still be
  // drawn until the next CreateSprite.
  m_sprite = nullptr;
}

void UISprite3D::SetSpriteName(std::string name) {
  m_spriteName = std::move(name);
  CreateSprite();
}

void UISprite3D::SetPivot(fk::Pivot pivot) {
  m_pivot = pivot;
  UpdateVertices();
}

void UISprite3D::SetColorTint(Color tint) {
  m_colorTint = tint;
  UpdateVertices();
}

void UISprite3D::CreateSprite() {
  m_sprite = m_atlas ? m_atlas->Find(m_spriteName) : nullptr;
  if (!m_sprite) return;
  if (!m_sprite->HasBorder()) m_spriteType = SpriteType::Simple;
  m_spriteType == SpriteType::Sliced ? CreateSlicedSprite() : CreateSimpleSprite();
  UpdateVertices();
}

void UISprite3D::CreateSimpleSprite() {
  m_mesh = MakeGrid(*m_sprite, m_atlas, {0, m_sprite->width}, {0, m_sprite->height});
  AddCell(m_mesh.triangles, 0, 2);
}

void UISprite3D::CreateSlicedSprite() {
  const fk::SpriteData& sprite = *m_sprite;
  m_mesh = MakeGrid(sprite, m_atlas, {0, sprite.borderLeft, sprite.width - sprite.borderRight, sprite.width},
                    {0, sprite.borderTop, sprite.height - sprite.borderBottom, sprite.height});
  const bool hasRow[] = {sprite.borderTop > 0, true, sprite.borderBottom > 0};
  const bool hasColumn[] = {sprite.borderLeft > 0, true, sprite.borderRight > 0};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // A border of zero has no cells to draw. With only left and right borders, the middle row
      // alone is drawn: two side cells, and the centre if m_fillCenter is set.
      const bool isDrawn = row == 1 && column == 1 ? m_fillCenter : hasRow[row] && hasColumn[column];
      if (isDrawn) AddCell(m_mesh.triangles, kSlicedLines * row + column, kSlicedLines);
    }
  }
}

void UISprite3D::UpdateVertices() {
  if (m_mesh.vertices.empty()) return;
  UpdateVerticesForSlice();
  UpdateVerticesForPivot();
  for (MeshVertex& vertex : m_mesh.vertices) vertex.color = m_colorTint;
}

void UISprite3D::UpdateVerticesForSlice() {
  std::vector<MeshVertex>& vertices = m_mesh.vertices;
  const Vec2 scale = GetNode()->Scale();
  if (vertices.size() != size_t{kSlicedLines} * kSlicedLines || !m_sprite || scale.x == 0 || scale.y == 0) return;
  // The outer corners do not move here, so they serve as anchors even after a pivot shift. A 20
  // pixel border at scale 200 takes 20 / 200 = 0.1 of the mesh; at scale 100 it takes 0.2, which
  // is 20 pixels again.
  const Vec2 topLeft = vertices.front().position, bottomRight = vertices.back().position;
  for (int i = 0; i < kSlicedLines; ++i) {
    vertices[kSlicedLines * i + 1].position.x = topLeft.x + m_sprite->borderLeft / scale.x;
    vertices[kSlicedLines * i + 2].position.x = bottomRight.x - m_sprite->borderRight / scale.x;
    vertices[kSlicedLines + i].position.y = topLeft.y - m_sprite->borderTop / scale.y;
    vertices[kSlicedLines * 2 + i].position.y = bottomRight.y + m_sprite->borderBottom / scale.y;
  }
}

void UISprite3D::UpdateVerticesForPivot() {
  const Vec2 bottomLeft(m_mesh.vertices.front().position.x, m_mesh.vertices.back().position.y);
  // Subtracting the present corner as well keeps repeated calls from drifting.
  const Vec2 offset = bottomLeft + PivotOffset(m_pivot);
  for (MeshVertex& vertex : m_mesh.vertices) vertex.position -= offset;
}

void UISprite3D::LateUpdate() {
  const Vec2 scale = GetNode()->Scale();
  if (m_spriteType == SpriteType::Sliced && std::exchange(m_prevScale, scale) != scale) UpdateVertices();
}

void UISprite3D::UpdatePixelSnap() {
  if (m_sprite) GetNode()->SetScale(m_sprite->Size());
}

void UISprite3D::Draw(Canvas& canvas) {
  if (!m_mesh.triangles.empty()) canvas.DrawMesh(m_mesh.texture, m_mesh.vertices, m_mesh.triangles);
}

}  // namespace fk
