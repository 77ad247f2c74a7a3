/*
 * Plays a looping hand animation at points on the screen. Play stops whatever was running, stores
 * the mode, the duration and the path as screen positions, and goes through Setup, which creates
 * the icon on first use, to Run, which places it, builds the tween sequence and starts it. Since
 * the request lives in members, an icon that finishes loading late still picks up the latest one.
 */
#include "field/tutorial/touch_helper_icon_mgr.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/widgets/widget_extensions.h"
#include "ui/framework/windows/ui_root_manager.h"

namespace fk {
namespace {

constexpr char kIconAsset[] = "eff_touch_helper_icon";
constexpr float FADE_IN_DURATION = 0.3f;
constexpr float FADE_OUT_DURATION = 0.3f;
constexpr float DEFAULT_MOVE_DISTANCE = 100;
// Outside this the hand would hang off the screen, so it is mirrored.
constexpr Area NORMAL_TEX_AREA{{-10, 0.13f}, {0.84f, 10}};
constexpr Vec2 VIBRATION_OFFSET{20, -50};

}  // namespace

void TouchHelperIconMgr::Play(Mode mode, const std::vector<Vec2>& movePath, float duration) {
  Stop();
  if (mode == Mode::NONE || movePath.empty()) return;
  m_mode = mode;
  m_movePath.clear();
  for (const Vec2& point : movePath) m_movePath.push_back(WidgetExtensions::ToScreenPos(point));
  m_duration = duration;
  Setup();
}

void TouchHelperIconMgr::Stop() {
  if (m_handIconParent) m_handIconParent->SetActive(false);
  m_actionSequence.Kill();
  m_mode = Mode::NONE;
}

void TouchHelperIconMgr::Destroy() {
  Stop();
  if (m_handIconParent) m_handIconParent->Destroy();
}

void TouchHelperIconMgr::Setup() {
  if (m_handIconParent) return Run();
  // While the icon loads, a further Play only replaces the stored request. If Stop came in
  // between, the mode is NONE and Run does nothing. A failed load has cleared the flag, so the
  // next Play tries again.
  if (std::exchange(m_isLoading, true)) return;
  AssetBundleManager::LoadAsset<Template>(
      kIconAsset, kIconAsset, Bind(this, [this](const TemplatePtr& icon) {
        m_isLoading = false;
        if (!icon) return;
        m_handIconParent = icon->Instantiate(UIRootManager::instance()->GetRootObject(Define::UI::RootType::Default));
        m_uiPanel = m_handIconParent->Get<Panel>();
        Run();
      }));
}

void TouchHelperIconMgr::Run() {
  if (m_mode == Mode::NONE) return;
  m_handIconParent->SetPosition(m_movePath.front());
  // The mirroring is judged from the position just set, and the vibration offset is multiplied by
  // the resulting scale, so these steps must keep their order.
  ApplyInvert();
  SetupAnimation();
  m_actionSequence.Play();
  m_handIconParent->SetActive(true);
}

void TouchHelperIconMgr::ApplyInvert() {
  Area::Details isInverts;
  AreaHelper::IsOutside(WidgetExtensions::ToWidgetPos(m_handIconParent->Position()), NORMAL_TEX_AREA, isInverts);
  m_handIconParent->SetScale(Vec2(isInverts[0] ? -1 : 1, isInverts[1] ? -1 : 1));
}

void TouchHelperIconMgr::SetupAnimation() {
  m_actionSequence = Tween::Sequence(m_handIconParent).OnKill([icon = m_handIconParent] { icon->SetActive(false); });
  // A move starts unseen because it fades in; the other modes restore full alpha, which a stopped
  // move may have left lower.
  SetAlpha(m_mode == Mode::MOVE ? 0 : 1);
  if (m_mode == Mode::MOVE) {
    Fade(0, 1, FADE_IN_DURATION);
    Move();
    Fade(1, 0, FADE_OUT_DURATION);
  } else if (m_mode == Mode::VIBRATION) {
    Vibration();
  } else {
    Wait();
  }
  m_actionSequence.SetLoops(Tween::kForever, m_mode == Mode::VIBRATION ? LoopType::Yoyo : LoopType::Restart);
}

void TouchHelperIconMgr::Fade(float startAlpha, float endAlpha, float duration) {
  const auto setAlpha = [this](float alpha) { SetAlpha(alpha); };
  m_actionSequence.Append(Tween::Value(this, startAlpha, endAlpha, duration, setAlpha).SetEase(Ease::InExpo));
}

void TouchHelperIconMgr::Wait() { m_actionSequence.AppendInterval(m_duration); }

void TouchHelperIconMgr::Vibration() {
  const Vec2 start = m_movePath.front();
  // With only x mirrored the scale is (-1, 1), so the offset (20, -50) becomes (-20, -50).
  m_movePath = {start, start + VIBRATION_OFFSET * m_handIconParent->Scale(), start};
  Move();
}

void TouchHelperIconMgr::Move() {
  for (size_t i = 1; i < m_movePath.size(); ++i) {
    // A leg of 50 units with a duration of 2 takes 50 * 2 / 100 = 1 second, so the speed is the
    // same on long and short legs.
    const float seconds = glm::distance(m_movePath[i - 1], m_movePath[i]) * m_duration / DEFAULT_MOVE_DISTANCE;
    m_actionSequence.Append(Tween::Move(this, m_handIconParent, m_movePath[i], seconds).SetEase(Ease::Linear));
  }
}

}  // namespace fk
