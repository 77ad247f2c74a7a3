/*
 * Keeps the off-screen stages in one row under the manager's node, which itself sits away from the
 * origin. Adding or releasing a stage lays out the whole row again, so a stage's position follows
 * its place in the list and can change during its life.
 */
#include "ui/framework/rig/ui_rig_model_manager.h"

#include "app/core/logger.h"

namespace fk {
namespace {

constexpr Vec2 kFirstStagePosition{100, 0};
constexpr float kStageDistance = 10;

}  // namespace

FK_COMPONENT(RigModelRenderer, Component) { FK_FIELDS(m_camera, m_rigModel); }

void RigModelRenderer::SetRenderTexture(TexturePtr tex) {
  if (!m_camera) return Logger::Error("カメラが設定されていません。");
  m_camera->SetTargetTexture(std::move(tex));
}

void UIRigModelManager::OnCreate() {
  GetNode()->SetPosition(kFirstStagePosition);
  m_rendererPrefab = Resources::Load<Template>(PREFAB_PATH);
}

RigModelRenderer* UIRigModelManager::CreateRigRenderer() {
  auto* stage = m_rendererPrefab->Instantiate<RigModelRenderer>(GetNode());
  AddRigRenderer(stage);
  return stage;
}

void UIRigModelManager::AddRigRenderer(RigModelRenderer* stage) {
  Node* node = stage->GetNode();
  node->SetParent(GetNode());
  node->SetScale(1);
  node->SetName("RigModelRenderer");
  m_RenderList.emplace_back(stage);
  UpdateRendererPosition();
}

void UIRigModelManager::ReleaseRenderer(RigModelRenderer* stage) {
  if (stage) stage->GetNode()->Destroy();
  UpdateRendererPosition();
}

void UIRigModelManager::UpdateRendererPosition() {
  // References to destroyed stages read as null and are dropped first, so the loop below can use
  // each entry unchecked. Three stages stand at x = 0, 10 and 20; once the first is gone, the
  // others move to 0 and 10.
  std::erase_if(m_RenderList, [](const Ref<RigModelRenderer>& stage) { return !stage; });
  for (size_t i = 0; i < m_RenderList.size(); ++i) m_RenderList[i]->GetNode()->SetPosition({kStageDistance * i, 0});
}

}  // namespace fk
