#pragma once

#include "app/core/description_message.h"
#include "model/monster/monster_model_info.h"
#include "ui/framework/rig/ui_monster_viewer.h"
#include "ui/framework/rig/ui_rig_model_manager.h"

namespace fk {

// Shows an animated monster in its node's TextureView, drawn on a stage of its own.
class UIRigModelView : public Component, public IDescriptionComponent {
  FK_TYPE(UIRigModelView);

 public:
  // The edge of the texture, in pixels.
  FK_NESTED_ENUM(RenderQuality, Size_64x64 = 64, Size_128x128 = 128, Size_256x256 = 256, Size_512x512 = 512,
                 Size_1024x1024 = 1024);

  // Asking for the species that it already shows does nothing.
  void SetMonsterModel(int monsterMasterId);
  void SetMonsterModel(const MonsterModelInfoPtr& monsterModelInfo);
  // Null until the view has started or been given a monster.
  fk::RigModel* RigModel() const { return m_rigModelRenderer ? m_rigModelRenderer->RigModel() : nullptr; }

  RenderQuality Quality() const { return m_quality; }
  // Takes effect at the next UpdateRenderQuality.
  void SetQuality(RenderQuality quality) { m_quality = quality; }
  void UpdateRenderQuality();
  void CreateRenderTexture(RenderQuality quality);
  void ReleaseRenderTarget();

  static void AdjustMonsterTransform(UIMonsterViewer* viewer, Vec2 pos, Vec2 scale);
  void AdjustMonsterTransform();
  fk::DescriptionMessage DescriptionMessage(fk::DescriptionMessage desc) const override;

 private:
  static constexpr int kNoMonster = -1;

  void Start() override { UpdateRenderQuality(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UseTexture(TexturePtr texture);

  RenderQuality m_quality = RenderQuality::Size_256x256;
  Ref<RigModelRenderer> m_rigModelRenderer;
  TexturePtr m_renderTexture;
  Vec2 m_rigPosition;
  Vec2 m_rigScale{1, 1};
  int m_loadedMonsterId = kNoMonster;
};

}  // namespace fk
