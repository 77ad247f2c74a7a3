/*
 * Keeps the home screen in step with the home data and the time of day. While enabled, it redraws
 * the area when HomeTopModel changes and switches the day and night sprites when GameTimer's value
 * does. Both bindings hang on m_subscriptions, which ends them together.
 */
#include "screens/home/area/ui_home.h"

#include "app/widgets/ui_utility.h"
#include "model/home/home_top_model.h"
#include "model/monster/game_timer.h"
#include "screens/home/area/ui_home_area.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(UIHome, UIBase) {
  FK_FIELDS(m_homeArea, m_daySprite, m_nightSprite);
  FK_HANDLERS(OnClickHelpButton, OnQuitApplocation);
}

void UIHome::OnEnable() {
  HomeTopModel::GetModel()->OnChange += Bind(&m_subscriptions, [this](HomeTopModel&) { m_homeArea->ViewArea(); });
  GameTimer::instance()->PowerUpTimeType.Subscribe(
      Bind(&m_subscriptions, [this](ApiDefine::PowerUpTimeType) { RefreshTimeTypeSprites(); }));
}

void UIHome::OnDisable() {
  UIBase::OnDisable();
  // Ends the bindings made in OnEnable; without this, enabling the screen again would make each
  // change run twice.
  m_subscriptions.Renew();
}

void UIHome::Open() {
  UIBase::Open();
  // The home scene requests its data before it loads this window, so that change has already
  // passed and the area must be drawn from the model here.
  m_homeArea->ViewArea();
}

void UIHome::RefreshTimeTypeSprites() {
  const ApiDefine::PowerUpTimeType time = GameTimer::instance()->PowerUpTimeType.Value();
  // The two tests are separate, so a time that is neither day nor night hides both sprites.
  UIUtility::SetActive(m_daySprite, time == ApiDefine::PowerUpTimeType::Day);
  UIUtility::SetActive(m_nightSprite, time == ApiDefine::PowerUpTimeType::Night);
}

void UIHome::OnClickHelpButton() { UIManager::OpenUI(ResourceId::HomeHelpWindow); }
void UIHome::OnQuitApplocation() { UIManager::OpenUI(ResourceId::QuitApplicationWindow); }

}  // namespace fk
