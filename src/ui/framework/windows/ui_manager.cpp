/*
 * Makes windows on request and finds them again by id. A creation runs as a routine: it waits its
 * turn for the id, takes the cached window or instantiates a loaded template under the parent,
 * then passes the result to the callback. Opening goes through that path, while closing and
 * destroying act only on a window already cached.
 */
#include "ui/framework/windows/ui_manager.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/core/logger.h"
#include "app/util/format.h"
#include "ui/framework/windows/ui_root_manager.h"

namespace fk {
namespace {

constexpr ResourceId allowFieldInputIds[] = {ResourceId::FieldMonsterBox, ResourceId::FieldResultWindow,
                                             ResourceId::Header};

}  // namespace

Node* UIManager::RootObject(bool isDontDestroy) {
  UIRootManager* roots = UIRootManager::instance();
  if (!roots) return nullptr;
  // The lookup below gives null until the root exists, so Init comes first.
  roots->Init();
  return roots->GetRootObject(isDontDestroy ? Define::UI::RootType::DontDestroy : Define::UI::RootType::Default);
}

void UIManager::InstanceCreateUI(Node* parent, ResourceId id, Callback<void(UIBase*)> onComplete) {
  if (UIManager* self = instance()) self->StartRoutine(self->CreateUICoroutine(parent, id, std::move(onComplete)));
}

Routine UIManager::CreateUICoroutine(Ref<Node> parent, ResourceId id, Callback<void(UIBase*)> onComplete) {
  // A second request for the same id waits here, then finds the window that the first one cached
  // instead of instantiating another.
  co_await Until([&] { return !m_uiCreatingFlag.contains(id); });
  m_uiCreatingFlag.insert(id);
  Ref<UIBase> window = FindCached(id);
  if (!window) {
    Result<TemplatePtr> loading;
    LoadUI(id, loading.Setter());
    const TemplatePtr loaded = co_await loading;
    // The parent may be destroyed while the template loads, so it is tested only now.
    if (loaded && parent) m_uiCacheDic[id] = window = loaded->Instantiate<UIBase>(parent);
    if (!window) Logger::Error(Format("ResourceId: {0} のウィンドウのロードに失敗しました", id));
  }
  if (window) window->GetNode()->SetActive(false);
  Log::Guarded("creation of " + EnumName(id), [&] { onComplete(window); });
  // Released only after the callback, so that a waiting request cannot deactivate the window
  // before its receiver has had it.
  m_uiCreatingFlag.erase(id);
}

void UIManager::LoadUI(ResourceId id, Callback<void(TemplatePtr)> onLoaded) {
  const auto setting = std::ranges::find(WindowTable(), id, &ResourceLoadSetting::id);
  if (setting == WindowTable().end()) return onLoaded(nullptr);
  if (setting->type == ResourceLoadSetting::ResourceType::BuiltIn) {
    return onLoaded(Resources::Load<Template>(setting->resourcePath));
  }
  AssetBundleManager::LoadAsset<Template>(
      setting->assetBundleName, setting->assetName, onLoaded, Unowned([setting, onLoaded] {
        Logger::Error(
            Format("UIのロードに失敗  AssetBundle名:{0}  Asset名:{1}", setting->assetBundleName, setting->assetName));
        // Answers on failure too: otherwise the creating routine would wait for good, and its id
        // would stay in m_uiCreatingFlag and block later requests.
        onLoaded(nullptr);
      }));
}

void UIManager::OpenUI(ResourceId resourceId, bool isDontDestroy) {
  const auto open = [](UIBase* window) {
    if (window) window->Open();
  };
  CreateUI(resourceId, open, isDontDestroy);
}

void UIManager::CloseUI(ResourceId resourceId) {
  if (UIBase* window = FindCached(resourceId)) window->Close();
}

void UIManager::DestroyUI(ResourceId resourceId) {
  if (UIBase* window = FindCached(resourceId)) window->GetNode()->Destroy();
}

UIBase* UIManager::FindCached(ResourceId id) {
  if (!isInit()) return nullptr;
  const auto& cache = instance()->m_uiCacheDic;
  const auto found = cache.find(id);
  // The entry of a destroyed window stays in the map, but its Ref then gives null.
  return found == cache.end() ? nullptr : found->second.Get();
}

std::optional<ResourceId> UIManager::GetCacheID(const UIBase* ui) {
  if (!ui || !isInit()) return std::nullopt;
  for (const auto& [id, window] : instance()->m_uiCacheDic) {
    if (window == ui) return id;
  }
  return std::nullopt;
}

bool UIManager::AllowsFieldInput(ResourceId id) { return std::ranges::count(allowFieldInputIds, id) > 0; }

bool UIManager::IsFieldInputAvailable() {
  // Without a manager no window can be opening. One that is already open no longer counts.
  return !isInit() || std::ranges::none_of(instance()->m_uiCacheDic, [](const auto& entry) {
    return entry.second && entry.second->IsOpening() && !AllowsFieldInput(entry.first);
  });
}

}  // namespace fk
