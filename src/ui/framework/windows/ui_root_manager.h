#pragma once

#include <vector>

#include "app/core/define.h"
#include "app/core/singleton.h"

namespace fk {

// One of the nodes under which windows hang.
struct UIRootObjectSetting {
  FK_TYPE(UIRootObjectSetting);

  Define::UI::RootType m_rootType = Define::UI::RootType::Default;
  Ref<Node> m_object;
};

// The top of the UI root's template.
class UIRootObject : public Component {
  FK_TYPE(UIRootObject);

 public:
  const std::vector<UIRootObjectSetting>& GetUIRootObjects() const { return m_uiRootObjects; }
  Node* Background() const { return m_background; }
  Node* StartScreen() const { return m_startScreen; }

 private:
  std::vector<UIRootObjectSetting> m_uiRootObjects;
  Ref<Node> m_background;
  Ref<Node> m_startScreen;
};

// Owns the persistent UI root, and empties its default root at every scene change.
class UIRootManager : public MonoSingleton<UIRootManager> {
 public:
  // UI units per pixel: the engine scales the one screen to the window.
  static constexpr float screenRate = 1;

  // Only the first call does anything.
  void Init();
  Node* GetUIRoot() const { return m_uiRootObject ? m_uiRootObject->GetNode() : nullptr; }
  Node* GetRootObject(Define::UI::RootType type) const;
  void SetActiveBG(bool enable);
  void SetActiveStartScreen(bool enable);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnSceneChanged();

  Ref<UIRootObject> m_uiRootObject;
};

}  // namespace fk
