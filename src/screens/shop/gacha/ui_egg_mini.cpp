/*
 * Plays the clips of one egg and turns their animation events into callbacks for its owner. The
 * owner sets a callback, starts the enter or break clip, and the event in the clip runs the
 * callback through RunOnce. A skip goes another way: UpdateSkipState stops the clip, and
 * ShowSkipState applies the opened look after a short delay.
 */
#include "screens/shop/gacha/ui_egg_mini.h"

#include "app/core/logger.h"
#include "app/util/format.h"
#include "engine/animation/animation.h"
#include "ui/framework/icons/ui_icon.h"
#include "ui/framework/rig/ui_rig_model_manager.h"
#include "ui/framework/widgets/ui_long_press_trigger.h"

namespace fk {

FK_COMPONENT(UIEggMini, Component) {
  FK_FIELDS(m_iconParent, m_breakEffectObjects, m_hideObjects, m_iconPrefab, m_eggMiniAnimation, m_enterEggAnim,
            m_breakEggAnim, m_opendEggAnim, m_skipState);
  FK_HANDLERS(AnimEvent_NextEgg, AnimEvent_GetMonster, AnimEvent_GetNewMonster);
}

void UIEggMini::UpdateSkipState() {
  if (m_eggMiniAnimation) m_eggMiniAnimation->Stop();
  UIRigModelManager::instance()->StartRoutine(ShowSkipState());
}

// On a host that outlives the egg's clips, which a skip may have stopped by deactivating them.
Routine UIEggMini::ShowSkipState() {
  // The routine can outlast the egg, so the Ref is checked after the wait before any member is
  // touched.
  const Ref<UIEggMini> self(this);
  co_await Seconds(SKIP_STATE_DELAY);
  if (!self) co_return;
  Logger::Debug("gacha", Format("{0} : スキップ後の表示", m_index));
  PlayClip(m_opendEggAnim);
  for (const ObjectState& state : m_skipState) {
    if (state.target) state.target->SetActive(state.active);
  }
}

void UIEggMini::SetMonsterIcon(const std::shared_ptr<MonsterData>& monster) {
  // Clearing comes before the null check, so a missing species does not leave the previous icon on
  // show.
  ClearIcon();
  if (!monster) return;
  if (UIIcon* icon = CreateIcon(m_iconParent)) icon->SetIcon(monster);
}

void UIEggMini::SetIconId(int iconId) {
  ClearIcon();
  if (UIIcon* icon = CreateIcon(m_iconParent)) icon->SetIconByIconId(iconId);
}

void UIEggMini::ClearIcon() {
  if (m_iconParent) m_iconParent->DestroyChildren();
}

UIIcon* UIEggMini::CreateIcon(Node* parent) {
  if (!parent || !m_iconPrefab) return nullptr;
  auto* icon = m_iconPrefab->Instantiate<UIIcon>(parent);
  if (!icon) return nullptr;
  Node* node = icon->GetNode();
  // An icon that brings its own trigger keeps it, and OnLongPress is not attached to it.
  if (!node->Get<UILongPressTrigger>()) {
    node->Add<UILongPressTrigger>()->onLongPress += Bind(this, &UIEggMini::OnLongPress);
  }
  // A collider of the icon's size is added only when neither the egg nor the icon has one.
  if (!GetNode()->Get<BoxCollider>() && !node->Get<BoxCollider>()) {
    node->Add<BoxCollider>()->SetSize({static_cast<float>(icon->IconWidth()), static_cast<float>(icon->IconHeight())});
  }
  return icon;
}

void UIEggMini::OnLongPress() {
  // Unlike the clip events, this callback stays set, so every long press reaches it.
  if (m_onLongPressEvent) m_onLongPressEvent(this);
}

void UIEggMini::SetActiveBreakEffect(bool isActive) {
  for (const Ref<Node>& object : m_breakEffectObjects) {
    if (object) object->SetActive(isActive);
  }
}

void UIEggMini::SetActiveHideObjects(bool isActive) {
  for (const Ref<Node>& object : m_hideObjects) {
    if (object) object->SetActive(isActive);
  }
}

void UIEggMini::StartEnterEggAnimation() { PlayClip(m_enterEggAnim); }
void UIEggMini::StartBreakEggAnimation() { PlayClip(m_breakEggAnim); }

void UIEggMini::PlayClip(const std::string& clip) {
  if (m_eggMiniAnimation && !clip.empty()) m_eggMiniAnimation->Play(clip);
}

void UIEggMini::RunOnce(std::string_view event, EggAction& action) {
  Logger::Debug("gacha", Format("{0}() : index = {1}", event, m_index));
  // The stored action is emptied before it runs. A repeated event then does nothing, and a
  // callback may set a new action on the same egg without losing it.
  if (const EggAction run = std::exchange(action, {})) run(this);
}

}  // namespace fk
