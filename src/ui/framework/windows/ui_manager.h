#pragma once

#include <map>
#include <optional>
#include <set>

#include "app/core/singleton.h"
#include "ui/framework/windows/resource_id.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Creates the windows from their templates, at most one for each id, and keeps them while they live.
class UIManager : public MonoSingleton<UIManager> {
 public:
  using ResourceId = fk::ResourceId;

  // Hands the window over inactive and without subscribers, even if it was open. The callback gets null when the
  // template cannot be loaded or holds another class.
  template <class T = UIBase>
  static void CreateUI(ResourceId id, std::type_identity_t<Callback<void(T*)>> onComplete, bool isDontDestroy = false) {
    CreateUI<T>(RootObject(isDontDestroy), id, std::move(onComplete));
  }
  template <class T = UIBase>
  static void CreateUI(Node* parent, ResourceId id, std::type_identity_t<Callback<void(T*)>> onComplete) {
    InstanceCreateUI(parent, id, Unowned([onComplete](UIBase* window) { onComplete(dynamic_cast<T*>(window)); }));
  }
  // The same for a routine: `Ref<T> window = co_await UIManager::CreateUI<T>(id);`.
  template <class T = UIBase>
  static Result<Ref<T>> CreateUI(ResourceId id) {
    Result<Ref<T>> window;
    CreateUI<T>(id, window.Setter());
    return window;
  }

  static void OpenUI(ResourceId resourceId, bool isDontDestroy = false);
  static void CloseUI(ResourceId resourceId);
  static void DestroyUI(ResourceId resourceId);

  // Null unless the id has a live window of that class.
  template <class T = UIBase>
  static T* GetCacheUI(ResourceId id) {
    return dynamic_cast<T*>(FindCached(id));
  }
  static std::optional<ResourceId> GetCacheID(const UIBase* ui);
  const std::map<ResourceId, Ref<UIBase>>& UICacheDic() const { return m_uiCacheDic; }

  // Whether the player may draw routes while this window opens.
  static bool AllowsFieldInput(ResourceId id);
  static bool IsFieldInputAvailable();
  // A window that does not allow that has begun to open.
  Event<> onFieldInputBlocked;

 private:
  static Node* RootObject(bool isDontDestroy);
  static UIBase* FindCached(ResourceId id);
  static void InstanceCreateUI(Node* parent, ResourceId id, Callback<void(UIBase*)> onComplete);
  static void LoadUI(ResourceId id, Callback<void(TemplatePtr)> onLoaded);
  Routine CreateUICoroutine(Ref<Node> parent, ResourceId id, Callback<void(UIBase*)> onComplete);

  std::map<ResourceId, Ref<UIBase>> m_uiCacheDic;
  std::set<ResourceId> m_uiCreatingFlag;
};

}  // namespace fk
