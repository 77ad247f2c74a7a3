/*
 * Gives the textures below a marker a common colour and blend mode. The values come from one
 * material record held in a global object, so markers read the same copy. They are applied once,
 * when the marker is created.
 */
#include "field/presentation/effects/monster_marker_effect.h"

#include "engine/api.h"

namespace fk {
namespace {

// How a texture is coloured and blended.
struct Material {
  FK_TYPE(Material);
  static std::shared_ptr<Material> Load(Archive& archive, const std::string& name);

  Color color;
  bool additive = false;
};

FK_RECORD(Material) { FK_FIELDS(color, additive); }

std::shared_ptr<Material> Material::Load(Archive& archive, const std::string& name) {
  return LoadRecord<Material>(archive, name);
}

struct SharedByMarkers {
  std::shared_ptr<Material> m_markerEffectPref = Resources::Load<Material>("Materials/CellMaterial_01");
};

}  // namespace

FK_COMPONENT(MonsterMarkerEffect, Component) {}

void MonsterMarkerEffect::OnCreate() {
  const std::shared_ptr<Material>& material = Global<SharedByMarkers>().m_markerEffectPref;
  // Without the record the textures keep the look they came with.
  if (!material) return;
  // Textures added below the marker after this point are not touched.
  for (TextureView* texture : GetNode()->GetAllInChildren<TextureView>()) {
    texture->SetColor(material->color);
    texture->SetAdditive(material->additive);
  }
}

}  // namespace fk
