#pragma once

#include <vector>

#include "app/core/singleton.h"
#include "engine/api.h"
#include "ui/framework/rig/rig_model.h"

namespace fk {

// A stage off the screen: a model, and the camera that draws it into a texture.
class RigModelRenderer : public Component {
  FK_TYPE(RigModelRenderer);

 public:
  fk::RigModel* RigModel() const { return m_rigModel; }
  Camera* RenderCamera() const { return m_camera; }
  void SetRenderTexture(TexturePtr tex);
  void EnableRendering() { GetNode()->SetActive(true); }
  void DisableRendering() { GetNode()->SetActive(false); }

 private:
  Ref<Camera> m_camera;
  Ref<fk::RigModel> m_rigModel;
};

// Holds the stages of all model views, side by side.
class UIRigModelManager : public MonoSingleton<UIRigModelManager> {
 public:
  static constexpr char PREFAB_PATH[] = "UI/UIRigModelView/RigModelRenderer";

  RigModelRenderer* CreateRigRenderer();
  void AddRigRenderer(RigModelRenderer* stage);
  void ReleaseRenderer(RigModelRenderer* stage);
  void UpdateRendererPosition();

 private:
  void OnCreate() override;

  std::vector<Ref<RigModelRenderer>> m_RenderList;
  TemplatePtr m_rendererPrefab;
};

}  // namespace fk
