#pragma once

#include "engine/core/enum.h"
#include "engine/render/atlas.h"
#include "engine/render/drawable.h"

namespace fk {

FK_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
FK_ENUM(Flip, Nothing, Horizontally, Vertically, Both);

// Where the pivot lies in its rectangle, from (0, 0) at the bottom left to (1, 1).
inline Vec2 PivotOffset(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};  // NOLINT(bugprone-integer-division): the row, a whole number
}

// A rectangle of the interface, with its pivot at its node. By itself it draws nothing.
class Widget : public Drawable {
  FK_TYPE(Widget);

 public:
  virtual Vec2 Size() const { return m_size.value_or(Vec2()); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }
  Pivot GetPivot() const { return m_pivot; }
  void SetPivot(Pivot pivot);
  Rect LocalRect() const;
  Rect WorldRect() const;

  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  void Draw(Canvas&) override {}
  std::optional<Rect> DrawBounds() override { return LocalRect(); }

 protected:
  // None until a size is given; a widget may then take that of its content.
  const std::optional<Vec2>& GivenSize() const { return m_size; }
  virtual void OnShapeChanged() {}

 private:
  std::optional<Vec2> m_size;
  Pivot m_pivot = Pivot::Center;
  Color m_color;
};

// A widget that shows a picture, at the picture's own size unless it is given one.
class PictureWidget : public Widget {
  FK_TYPE(PictureWidget);

 public:
  Vec2 Size() const override {
    const std::optional<Vec2>& given = GivenSize();
    return given ? *given : NativeSize();
  }
  virtual Vec2 NativeSize() const = 0;
  void MakePixelPerfect() { SetSize(NativeSize()); }

  Flip GetFlip() const { return m_flip; }
  void SetFlip(Flip flip) { m_flip = flip; }
  bool IsGrey() const { return m_grey; }
  void SetGrey(bool grey) { m_grey = grey; }
  void SetAdditive(bool additive) { m_additive = additive; }
  void SetOverlayColor(Color overlay) { m_overlay = overlay; }

 protected:
  // Mirrors the canvas as asked, and gives the paint to draw with.
  Paint BeginDraw(Canvas& canvas) const;

 private:
  Flip m_flip = Flip::Nothing;
  bool m_grey = false;
  bool m_additive = false;
  Color m_overlay = Color::Clear();
};

// A sprite of an atlas; one with borders is nine-sliced. An unknown name draws nothing.
class Sprite : public PictureWidget {
  FK_TYPE(Sprite);

 public:
  // The side from which a partly filled sprite grows.
  FK_NESTED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise);

  const std::string& SpriteName() const { return m_spriteName; }
  void SetSpriteName(std::string name);
  const AtlasPtr& GetAtlas() const { return m_atlas; }
  void SetAtlas(AtlasPtr atlas);
  const SpriteData* Data() const { return m_data; }
  Vec2 NativeSize() const override { return m_data ? m_data->Size() : Vec2(); }

  float FillAmount() const { return m_fill; }
  void SetFillAmount(float amount) { m_fill = Clamp01(amount); }

  void Draw(Canvas& canvas) override;

 private:
  void Validate() const override;
  void DrawSector(Canvas& canvas, const Paint& paint) const;

  AtlasPtr m_atlas = Atlas::Default();
  std::string m_spriteName;
  const SpriteData* m_data = nullptr;
  bool m_sliced = true;
  float m_fill = 1;
  FillFrom m_fillFrom = FillFrom::Left;
};

// A whole texture, or a part of one.
class TextureView : public PictureWidget {
  FK_TYPE(TextureView);

 public:
  const TexturePtr& GetTexture() const { return m_texture; }
  void SetTexture(TexturePtr texture) { m_texture = std::move(texture); }
  void SetUv(const Rect& uv) { m_uv = uv; }
  Vec2 NativeSize() const override { return m_texture ? m_texture->Size() : Vec2(); }

  void Draw(Canvas& canvas) override;

 private:
  TexturePtr m_texture;
  Rect m_uv = Canvas::kWholeUv;
};

}  // namespace fk
