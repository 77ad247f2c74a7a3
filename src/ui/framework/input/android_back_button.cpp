/*
 * Turns a release of the back key into a click on the frontmost registered button. Targets
 * register when enabled and leave when disabled; on a key release the manager asks each for its
 * rank, found by a raycast at its own position, and clicks the highest. A flag and a count of open
 * disable requests both hold the key back.
 */
#include "ui/framework/input/android_back_button.h"

#include "app/tasks/coroutine_util.h"
#include "engine/platform/platform.h"

namespace fk {

FK_COMPONENT(AndroidBackButtonTarget, Component) {}

void AndroidBackButtonTarget::OnEnable() {
  if (auto* manager = AndroidBackButtonManager::instance()) manager->AddAndroidBackButton(this);
}

void AndroidBackButtonTarget::OnDisable() {
  if (AndroidBackButtonManager::isInit()) AndroidBackButtonManager::instance()->RemoveAndroidBackButton(this);
}

std::optional<Rank> AndroidBackButtonTarget::RaycastTest() const {
  Rank rank;
  // Another node in front at this point means the button is covered, and it gets no rank.
  if (Global<Input>().Raycast(GetNode()->WorldPosition(), &rank) != GetNode()) return std::nullopt;
  // The place in the tree does not count, so that of equal depths the first to register wins.
  rank.index = 0;
  return rank;
}

bool AndroidBackButtonManager::IsEnablePlatform() { return std::string_view(Platform::kName) == "Android"; }

void AndroidBackButtonManager::Start() {
  if (IsEnablePlatform()) return;
  Log::Info("AndroidBackButtonManager.Start() >> バックボタン機能を無効化します");
  SetEnabled(false);
  // Also makes later registrations do nothing, so no list builds up on other platforms.
  m_enableBackButton = false;
}

void AndroidBackButtonManager::Update() {
  if (!IsEnableBackButton() || !Global<Input>().WasKeyReleased(Key::Back)) return;
  if (m_streakIntervalCoroutine) return Log::Info("バックボタンの連打入力を抑制");
  // With 0.4 seconds, a release 0.3 seconds after an accepted one is dropped and does not prolong
  // the wait. The event below is raised even if no button was hit.
  m_streakIntervalCoroutine = StartRoutine(CoroutineUtil::WaitCoroutine(m_streakInterval, nullptr));
  ExecAndroidBackButton();
  OnPushBackEvent();
}

void AndroidBackButtonManager::ExecAndroidBackButton() {
  if (!m_enableBackButton) return;
  AndroidBackButtonTarget* front = nullptr;
  std::optional<Rank> frontRank;
  for (AndroidBackButtonTarget* target : m_backButtonList) {
    if (!target || !target->GetNode()->Get<Widget>()) continue;
    // An empty optional compares less than any rank, so a covered target never wins and the first
    // uncovered one beats the empty start. The strict comparison leaves ties with the earlier
    // target.
    if (const std::optional<Rank> rank = target->RaycastTest(); rank > frontRank) {
      front = target;
      frontRank = rank;
    }
  }
  if (!front) return Log::Info("ExecAndroidBackButton() : どのボタンもヒットしなかった");
  m_hitObject = front->GetNode();
  front->SendClickEvent();
}

void AndroidBackButtonManager::AddAndroidBackButton(AndroidBackButtonTarget* backButton) {
  const bool isListed = std::ranges::count(m_backButtonList, backButton, &Ref<AndroidBackButtonTarget>::Get) > 0;
  if (m_enableBackButton && !isListed) m_backButtonList.emplace_back(backButton);
}

void AndroidBackButtonManager::RemoveAndroidBackButton(AndroidBackButtonTarget* backButton) {
  if (m_enableBackButton) std::erase(m_backButtonList, backButton);
}

void AndroidBackButtonManager::EndDisableBackButton() {
  // Keeps the count from going negative, as when a scope closes after ClearDisableReferenceCount.
  // At -1 the next BeginDisableBackButton would only reach 0 and the key would stay active.
  if (m_disableReferenceCount < 1) {
    return Log::Warning("AndroidBackButtonManager.EndDisableBackButton() : m_disableReferenceCountに不正な数値");
  }
  --m_disableReferenceCount;
}

}  // namespace fk
