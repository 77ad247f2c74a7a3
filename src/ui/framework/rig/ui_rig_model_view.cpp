/*
 * Joins a stage from UIRigModelManager to a square render texture that the stage's camera fills
 * and this node's TextureView shows. Both are made on first need, by Start or by an earlier
 * request for a monster. The stage is drawn only while the view is enabled. Replacing or releasing
 * the texture also forgets the loaded monster, so the next request loads it again.
 */
#include "ui/framework/rig/ui_rig_model_view.h"

namespace fk {
namespace {

// Above the stage's floor, where the model's feet are.
constexpr Vec2 kCameraCenter{0, 150};

}  // namespace

FK_COMPONENT(UIRigModelView, Component) { FK_FIELDS(m_quality, m_rigPosition, m_rigScale); }

void UIRigModelView::SetMonsterModel(int monsterMasterId) {
  // Must precede the comparison of ids below, because making a new texture resets the stored id.
  if (!m_rigModelRenderer || !m_renderTexture) UpdateRenderQuality();
  auto* viewer = m_rigModelRenderer->GetNode()->GetOrAdd<UIMonsterViewer>();
  // Stores the new id while comparing the old one: asking for 7 twice in a row loads it once.
  if (std::exchange(m_loadedMonsterId, monsterMasterId) == monsterMasterId) return;
  // A viewer that was just added has no model yet, and its SetModel returns at once without one.
  viewer->SetMonsterModel(RigModel());
  viewer->SetModel(monsterMasterId);
  if (Camera* camera = m_rigModelRenderer->RenderCamera()) camera->SetCenter(kCameraCenter);
  AdjustMonsterTransform();
}

void UIRigModelView::SetMonsterModel(const MonsterModelInfoPtr& monsterModelInfo) {
  if (monsterModelInfo) SetMonsterModel(monsterModelInfo->MasterId);
}

void UIRigModelView::UpdateRenderQuality() {
  CreateRenderTexture(m_quality);
  // An existing stage already got the new texture through UseTexture.
  if (m_rigModelRenderer) return;
  m_rigModelRenderer = UIRigModelManager::instance()->CreateRigRenderer();
  m_rigModelRenderer->SetRenderTexture(m_renderTexture);
  // A view that is disabled at this point has no OnDisable to come that would switch the new stage
  // off.
  if (!IsActiveAndEnabled()) m_rigModelRenderer->DisableRendering();
}

void UIRigModelView::CreateRenderTexture(RenderQuality quality) {
  const int edge = static_cast<int>(quality);
  // With the edge unchanged, the texture and the loaded monster both stay. Going from 256 to 512
  // drops both.
  if (m_renderTexture && m_renderTexture->Width() == edge) return;
  ReleaseRenderTarget();
  UseTexture(Texture::RenderTarget(edge, edge));
}

void UIRigModelView::ReleaseRenderTarget() {
  m_loadedMonsterId = kNoMonster;
  UseTexture(nullptr);
}

void UIRigModelView::UseTexture(TexturePtr texture) {
  m_renderTexture = std::move(texture);
  if (auto* view = GetNode()->Get<TextureView>()) view->SetTexture(m_renderTexture);
  if (m_rigModelRenderer) m_rigModelRenderer->SetRenderTexture(m_renderTexture);
}

void UIRigModelView::AdjustMonsterTransform(UIMonsterViewer* viewer, Vec2 pos, Vec2 scale) {
  if (!viewer || !viewer->MonsterModel()) return;
  viewer->MonsterModel()->GetNode()->SetPosition(pos);
  viewer->MonsterModel()->GetNode()->SetScale(scale);
}

void UIRigModelView::AdjustMonsterTransform() {
  if (!m_rigModelRenderer) return;
  AdjustMonsterTransform(m_rigModelRenderer->GetNode()->Get<UIMonsterViewer>(), m_rigPosition, m_rigScale);
}

fk::DescriptionMessage UIRigModelView::DescriptionMessage(fk::DescriptionMessage desc) const {
  desc.AddDescription(DescriptionTypeEnum::Info,
                      "m_rigPosition and m_rigScale set where and how large the model shows.");
  return desc;
}

void UIRigModelView::OnEnable() {
  if (m_rigModelRenderer) m_rigModelRenderer->EnableRendering();
}

void UIRigModelView::OnDisable() {
  if (m_rigModelRenderer) m_rigModelRenderer->DisableRendering();
}

void UIRigModelView::OnDestroy() {
  // The stage lives under the manager's node, not this one, so it does not go with the view and
  // has to be handed back.
  if (UIRigModelManager::isInit()) UIRigModelManager::instance()->ReleaseRenderer(m_rigModelRenderer);
  ReleaseRenderTarget();
}

}  // namespace fk
