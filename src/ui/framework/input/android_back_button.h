#pragma once

#include <optional>
#include <vector>

#include "app/core/singleton.h"
#include "engine/api.h"

namespace fk {

// Marks a button that the back key taps while nothing covers it.
class AndroidBackButtonTarget : public Component {
  FK_TYPE(AndroidBackButtonTarget);

 public:
  // Where the button ranks, if a touch on its middle would hit it.
  std::optional<Rank> RaycastTest() const;
  void SendClickEvent() const { Global<Input>().SendClick(GetNode()); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Turns the back key into a tap on the frontmost back button.
class AndroidBackButtonManager : public MonoSingleton<AndroidBackButtonManager> {
 public:
  void AddAndroidBackButton(AndroidBackButtonTarget* backButton);
  void RemoveAndroidBackButton(AndroidBackButtonTarget* backButton);
  void ExecAndroidBackButton();
  Node* HitObject() const { return m_hitObject; }

  bool EnableBackButton() const { return m_enableBackButton; }
  void SetEnableBackButton(bool enable) { m_enableBackButton = enable; }
  bool ForceDisable() const { return m_disableReferenceCount > 0; }
  bool IsEnableBackButton() const { return m_enableBackButton && !ForceDisable(); }
  void BeginDisableBackButton() { ++m_disableReferenceCount; }
  void EndDisableBackButton();
  void ClearDisableReferenceCount() { m_disableReferenceCount = 0; }
  static bool IsEnablePlatform();

  Event<> OnPushBackEvent;

 private:
  void Start() override;
  void Update() override;

  bool m_enableBackButton = true;
  int m_disableReferenceCount = 0;
  float m_streakInterval = 0.4f;
  std::vector<Ref<AndroidBackButtonTarget>> m_backButtonList;
  Ref<Node> m_hitObject;
  RoutineHandle m_streakIntervalCoroutine;
};

// The back key does nothing while one of these exists.
class DisableBackButtonScope {
 public:
  DisableBackButtonScope() { m_manager->BeginDisableBackButton(); }
  DisableBackButtonScope(const DisableBackButtonScope&) = delete;
  ~DisableBackButtonScope() { CloseScope(); }

  void CloseScope() {
    if (const auto manager = std::exchange(m_manager, nullptr)) manager->EndDisableBackButton();
  }

 private:
  Ref<AndroidBackButtonManager> m_manager = AndroidBackButtonManager::instance();
};

}  // namespace fk
