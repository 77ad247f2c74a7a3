/*
 * Gives interface rectangles their size and pivot, and draws pictures in them. Widget derives
 * LocalRect from Size and the pivot, and the drawing code fills that rectangle. BeginDraw comes
 * before the drawing calls, since it applies the flip to the canvas and gathers colour and effects
 * into a paint. Sprite looks up its picture again whenever its name or atlas changes.
 */
#include "engine/ui/widget.h"

#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(Widget, Drawable) {
  FK_PROPERTY("size", SetSize);
  FK_PROPERTY("width", SetWidth);
  FK_PROPERTY("height", SetHeight);
  FK_PROPERTY("pivot", SetPivot);
  FK_PROPERTY("color", m_color);
  FK_PROPERTY("alpha", SetAlpha);
}

FK_COMPONENT(PictureWidget, Widget) {
  FK_PROPERTY("flip", m_flip);
  FK_PROPERTY("grey", m_grey);
  FK_PROPERTY("additive", m_additive);
  FK_PROPERTY("overlay", m_overlay);
}

FK_COMPONENT(Sprite, PictureWidget) {
  FK_PROPERTY("sprite", SetSpriteName);
  FK_PROPERTY("atlas", SetAtlas);
  FK_PROPERTY("sliced", m_sliced);
  FK_PROPERTY("fill", SetFillAmount);
  FK_PROPERTY("fillFrom", m_fillFrom);
}

FK_COMPONENT(TextureView, PictureWidget) { FK_PROPERTY("texture", m_texture); }

void Widget::SetSize(Vec2 size) {
  if (std::exchange(m_size, size) != size) OnShapeChanged();
}

void Widget::SetPivot(Pivot pivot) {
  m_pivot = pivot;
  OnShapeChanged();
}

Rect Widget::LocalRect() const {
  const Vec2 size = Size(), offset = PivotOffset(m_pivot);
  // At 100 by 40 with the pivot at the top left, this runs from 0 to 100 across and from -40 to 0
  // upwards.
  return {-size.x * offset.x, -size.y * offset.y, size.x * (1 - offset.x), size.y * (1 - offset.y)};
}

Rect Widget::WorldRect() const { return GetNode()->WorldTransform().Bounds(LocalRect()); }

Paint PictureWidget::BeginDraw(Canvas& canvas) const {
  if (m_flip != Flip::Nothing) {
    const Vec2 sign(m_flip == Flip::Vertically ? 1 : -1, m_flip == Flip::Horizontally ? 1 : -1);
    // Scaling by -1 mirrors about the pivot, so the shift brings the picture back onto its
    // rectangle: with a centre at 50, x becomes 100 - x.
    canvas.state.transform = canvas.state.transform * Affine::From(LocalRect().Center() * (1.f - sign), 0, sign);
  }
  return {GetColor(), m_additive, m_grey, m_overlay};
}

void Sprite::SetSpriteName(std::string name) {
  m_spriteName = std::move(name);
  // Setting the same atlas again looks up the new name.
  SetAtlas(m_atlas);
}

void Sprite::SetAtlas(AtlasPtr atlas) {
  m_atlas = std::move(atlas);
  m_data = m_atlas ? m_atlas->Find(m_spriteName) : nullptr;
}

void Sprite::Validate() const {
  if (!m_data && !m_spriteName.empty()) throw ContentError("there is no sprite " + m_spriteName);
}

void Sprite::Draw(Canvas& canvas) {
  if (!m_data || m_fill <= 0) return;
  const Paint paint = BeginDraw(canvas);
  // A full clockwise sprite goes on below, where a fill of 1 cuts nothing off and borders still
  // work.
  if (m_fill < 1 && m_fillFrom == FillFrom::Clockwise) return DrawSector(canvas, paint);

  Rect rect = LocalRect(), uv = m_data->Uv();
  const auto shorten = [&](float Rect::* fixed, float Rect::* moved) {
    // Rectangle and texture part are cut by the same share, so the picture is cropped and not
    // squeezed.
    rect.*moved = Lerp(rect.*fixed, rect.*moved, m_fill);
    uv.*moved = Lerp(uv.*fixed, uv.*moved, m_fill);
  };
  switch (m_fillFrom) {
    case FillFrom::Right: shorten(&Rect::right, &Rect::left); break;
    case FillFrom::Bottom: shorten(&Rect::bottom, &Rect::top); break;
    case FillFrom::Top: shorten(&Rect::top, &Rect::bottom); break;
    default: shorten(&Rect::left, &Rect::right); break;
  }
  if (m_sliced && m_data->HasBorder()) return canvas.DrawNineSlice(*m_data, rect, paint);
  canvas.DrawQuad(m_data->texture, rect, uv, paint);
}

// A fan from the centre, with a spoke to each corner and each middle of a side that the sector reaches.
void Sprite::DrawSector(Canvas& canvas, const Paint& paint) const {
  constexpr int kEighths = 8;
  const Rect rect = LocalRect(), uv = m_data->Uv();
  const auto vertexAt = [&](Vec2 unit) {
    return MeshVertex{rect.Center() + unit * rect.Size() / 2.f, uv.Center() + unit * uv.Size() / 2.f, paint.color};
  };
  const auto spoke = [&](float turns) {
    const Vec2 direction(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
    // Dividing by the larger part stretches the direction to the edge of the square: an eighth of
    // a turn lands on the corner (1, 1).
    return vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // A fill of 0.3 gives 2.4 eighths and so three triangles, the last of which stops at 0.3 instead
  // of 0.375.
  for (float eighth = 0; eighth < m_fill * kEighths; ++eighth) {
    const MeshVertex corners[] = {vertexAt({}), spoke(eighth / kEighths),
                                  spoke(std::min(m_fill, (eighth + 1) / kEighths))};
    canvas.DrawMesh(m_data->texture, corners, std::array{0, 1, 2});
  }
}

void TextureView::Draw(Canvas& canvas) {
  if (m_texture) canvas.DrawQuad(m_texture.get(), LocalRect(), m_uv, BeginDraw(canvas));
}

}  // namespace fk
