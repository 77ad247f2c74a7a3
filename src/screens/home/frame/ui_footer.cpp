/*
 * Fills the footer's ticker from TickerModel, on opening and again whenever the model changes
 * while the footer is enabled. The scene buttons share one helper that logs the press and changes
 * the scene, while the menu button opens a window over the current scene. Each FooterTab works by
 * itself, comparing its own scene name with the current one.
 */
#include "screens/home/frame/ui_footer.h"

#include "app/core/logger.h"
#include "app/state/game_state_mgr.h"
#include "model/home/ticker_model.h"
#include "screens/home/news/ui_ticker.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

void GoTo(const char* scene, std::string_view logLine) {
  Logger::Debug(logLine);
  GameStateMgr::instance()->ChangeScene(scene);
}

}  // namespace

// Lights a footer button while its scene is the current one.
class FooterTab : public Component {
  FK_TYPE(FooterTab);

  // Compared only on enabling, so a tab that stays enabled keeps its light as it was.
  void OnEnable() override { m_light->SetActive(Global<World>().SceneName() == m_scene); }

  std::string m_scene;
  Ref<Node> m_light;
};

FK_COMPONENT(FooterTab, Component) { FK_FIELDS(m_scene, m_light); }

FK_COMPONENT(UIFooter, UIBase) {
  FK_FIELDS(m_ticker);
  FK_HANDLERS(OnClickHome, OnClickMonster, OnClickMap, OnClickShop, OnClickGacha, OnClickMenu);
}

void UIFooter::OnEnable() {
  // Paired with the removal in OnDisable, so enabling the footer again does not add a second
  // subscription.
  TickerModel::GetModel()->OnChange += Bind(this, [this](TickerModel&) { SetTicker(); });
}

void UIFooter::OnDisable() {
  UIBase::OnDisable();
  TickerModel::GetModel()->OnChange -= this;
}

void UIFooter::Open() {
  UIBase::Open();
  SetTicker();
}

void UIFooter::SetTicker() {
  if (!m_ticker) return;
  m_ticker->SetMessages(TickerModel::GetModel()->GetAllData().Values());
  m_ticker->StartScroll();
}

void UIFooter::OnClickHome() { GoTo(Define::Scene::HOME, "ホームボタンを押した"); }
void UIFooter::OnClickMonster() { GoTo(Define::Scene::MONSTER, "モンスターボタンを押した"); }
void UIFooter::OnClickMap() { GoTo(Define::Scene::MAP, "マップボタンを押した"); }
void UIFooter::OnClickShop() { GoTo(Define::Scene::SHOP, "ショップボタンを押した"); }
void UIFooter::OnClickGacha() { GoTo(Define::Scene::GACHA, "ガチャボタンを押した"); }
void UIFooter::OnClickMenu() { UIManager::OpenUI(ResourceId::MenuTopWindow); }

}  // namespace fk
