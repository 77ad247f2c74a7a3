/*
 * Loads the panel's template from its bundle, places it under the default UI root and shows the
 * requested page in the web view inside it.
 */
#include "ui/framework/web/web_view_manager.h"

#include "app/bundles/asset_bundle_manager.h"
#include "ui/framework/windows/ui_root_manager.h"

namespace fk {

void WebViewManager::Display(WebViewPage page, Action onClose) {
  m_loading.Renew();
  const auto show = [self = Ref<WebViewManager>(this), page, onClose](TemplatePtr prefab) {
    // The manager may be gone when the load ends; then nothing is shown and onClose is not called.
    if (!self || !prefab) return;
    Node* panel = prefab->Instantiate(UIRootManager::instance()->GetRootObject(Define::UI::RootType::Default));
    if (auto* view = panel ? panel->GetInChildren<UIWebview>() : nullptr) view->Show(page, onClose);
  };
  AssetBundleManager::LoadAsset<Template>("web_view_panel", "WebViewPanel", Bind(&m_loading, show));
}

}  // namespace fk
