/*
 * Instantiates the UI root once and finds in it the node under which windows of a given root type
 * hang. Until Init has made the root, lookups give null and the switches do nothing. While
 * enabled, the manager listens for scene changes.
 */
#include "ui/framework/windows/ui_root_manager.h"

#include "engine/api.h"

namespace fk {
namespace {

constexpr const char* UI_ROOT_PATH = "UI/Common/UIRoot";

}  // namespace

FK_RECORD(UIRootObjectSetting) { FK_FIELDS(m_rootType, m_object); }
FK_COMPONENT(UIRootObject, Component) { FK_FIELDS(m_uiRootObjects, m_background, m_startScreen); }

void UIRootManager::Init() {
  if (m_uiRootObject) return;
  if (const TemplatePtr root = Resources::Load<Template>(UI_ROOT_PATH))
    m_uiRootObject = root->Instantiate<UIRootObject>();
  // A persistent root is not removed with the scene, which is why OnSceneChanged has to clear the
  // default root by hand.
  m_uiRootObject->GetNode()->MakePersistent();
}

Node* UIRootManager::GetRootObject(Define::UI::RootType type) const {
  if (!m_uiRootObject) return nullptr;
  const auto& roots = m_uiRootObject->GetUIRootObjects();
  const auto found = std::ranges::find(roots, type, &UIRootObjectSetting::m_rootType);
  return found == roots.end() ? nullptr : found->m_object.Get();
}

void UIRootManager::SetActiveBG(bool enable) {
  if (m_uiRootObject && m_uiRootObject->Background()) m_uiRootObject->Background()->SetActive(enable);
}

void UIRootManager::SetActiveStartScreen(bool enable) {
  if (m_uiRootObject && m_uiRootObject->StartScreen()) m_uiRootObject->StartScreen()->SetActive(enable);
}

void UIRootManager::OnEnable() { Global<World>().onSceneChanged += Bind(this, &UIRootManager::OnSceneChanged); }
void UIRootManager::OnDisable() { Global<World>().onSceneChanged -= this; }

void UIRootManager::OnSceneChanged() {
  // Windows under the DontDestroy root are left alone.
  if (Node* root = GetRootObject(Define::UI::RootType::Default)) root->DestroyChildren();
}

}  // namespace fk
