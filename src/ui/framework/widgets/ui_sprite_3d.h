#pragma once

#include <string>
#include <vector>

#include "engine/api.h"

namespace fk {

// A sprite drawn as a mesh one unit across, so that its node's scale is its size. Sliced borders keep their size.
class UISprite3D : public Drawable {
  FK_TYPE(UISprite3D);

 public:
  FK_NESTED_ENUM(SpriteType, Simple, Sliced);

  struct Mesh {
    // Row by row from the top left: two by two, or four by four when sliced.
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    Texture* texture = nullptr;
    AtlasPtr textureOwner;
  };

  // These three take effect at the next CreateSprite.
  void SetAtlas(AtlasPtr atlas);
  void SetType(SpriteType type) { m_spriteType = type; }
  void SetFillCenter(bool fillCenter) { m_fillCenter = fillCenter; }
  // A name that the atlas lacks leaves the mesh as it is.
  void SetSpriteName(std::string name);
  void SetPivot(fk::Pivot pivot);
  void SetColorTint(Color tint);

  const AtlasPtr& Atlas() const { return m_atlas; }
  SpriteType Type() const { return m_spriteType; }
  bool FillCenter() const { return m_fillCenter; }
  const std::string& SpriteName() const { return m_spriteName; }
  const fk::SpriteData* SpriteData() const { return m_sprite; }
  fk::Pivot Pivot() const { return m_pivot; }
  Color ColorTint() const { return m_colorTint; }
  const Mesh& GetMesh() const { return m_mesh; }

  // A sprite without borders makes the type Simple.
  void CreateSprite();
  void UpdateVertices();
  // Scales the node to the sprite's size in pixels.
  void UpdatePixelSnap();

  void Draw(Canvas& canvas) override;

 private:
  void Start() override { CreateSprite(); }
  void LateUpdate() override;
  void CreateSimpleSprite();
  void CreateSlicedSprite();
  void UpdateVerticesForSlice();
  void UpdateVerticesForPivot();

  AtlasPtr m_atlas = fk::Atlas::Default();
  SpriteType m_spriteType = SpriteType::Simple;
  std::string m_spriteName;
  const fk::SpriteData* m_sprite = nullptr;
  bool m_fillCenter = true;
  fk::Pivot m_pivot = fk::Pivot::Center;
  Color m_colorTint;
  Vec2 m_prevScale;
  Mesh m_mesh;
};

}  // namespace fk
