/*
 * Builds the list of gachas and passes the player's choices on. Open requests the list, and the
 * reply runs InitUI, which makes one row for each coin or colour stone gacha. A change of the
 * user's data starts RefreshRows, which calls UpdateUI each frame until m_isInit says that the
 * rows exist. Row events lead to GachaDraw or to the details window.
 */
#include "screens/shop/gacha/gacha_select_window.h"

#include "app/core/logger.h"
#include "app/state/game_state_mgr.h"
#include "app/util/format.h"
#include "model/account/user_model.h"
#include "screens/shop/gacha/gacha_draw.h"
#include "screens/shop/gacha/gacha_list_item.h"
#include "screens/shop/gacha/ui_gacha_details_window.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(GachaSelectWindow, UIBase) {
  FK_FIELDS(m_gachaListScroll, m_gachaListGrid, m_premiumGachaPrefab, m_coinGachaPrefab);
  FK_HANDLERS(OnClickBackButton, OnClickSettlementButton);
}

void GachaSelectWindow::OnEnable() {
  UserModel::GetModel()->OnChange += Bind(&m_subscriptions, [this](UserModel& user) { OnChangeUserInfo(user); });
}

void GachaSelectWindow::OnDisable() {
  UIBase::OnDisable();
  // Ends the subscription made in OnEnable, so that the next enabling does not leave two handlers
  // on the user model.
  m_subscriptions.Renew();
  m_isInit = false;
  m_updateCoroutine.Stop();
}

void GachaSelectWindow::Open() {
  UIBase::Open();
  GachaModel::GetModel()->RequestGachaList(Bind(this, [this](const GachaList&) { InitUI(); }));
}

void GachaSelectWindow::InitUI() {
  m_isInit = false;
  m_gachaListGrid->DestroyChildren();
  for (const auto& gacha : GachaModel::GetModel()->LastReceivedGachaList()) {
    // A gacha priced in anything but coins or colour stones gets no row.
    switch (gacha->PriceType) {
      case ApiDefine::ResourceType::Coin: AddGachaListItem(GachaType::CoinGacha, gacha); break;
      case ApiDefine::ResourceType::ColorStone: AddGachaListItem(GachaType::PremiumGacha, gacha); break;
      default: break;
    }
  }
  m_gachaListScroll->ResetPosition();
  m_isInit = true;
}

// Each row hangs from its top, under the ones before it.
void GachaSelectWindow::AddGachaListItem(GachaType gachaType, const std::shared_ptr<GachaModelListInfo>& gachaInfo) {
  const Template& prefab = *(gachaType == GachaType::CoinGacha ? m_coinGachaPrefab : m_premiumGachaPrefab);
  float top = 0;
  if (const int count = m_gachaListGrid->ChildCount(); count > 0) {
    const Node* last = m_gachaListGrid->Child(count - 1);
    const auto* widget = last->Get<Widget>();
    // y falls going down the list. With rows 120 high, the first sits at 0, the second at 0 - 120
    // - 10 = -130 and the third at -130 - 120 - 10 = -260. A row without a Widget counts as having
    // no height.
    top = last->Position().y - (widget ? widget->Size().y : 0) - ROW_GAP;
  }
  auto* row = prefab.Instantiate<GachaListItemBase>(m_gachaListGrid);
  row->GetNode()->SetPosition({0, top});
  row->SetGachaListInfo(gachaInfo);
  row->OnGachaOnceEvent += Bind(this, &GachaSelectWindow::OnClickGachaOnceButton);
  row->OnGachaMultipleEvent += Bind(this, &GachaSelectWindow::OnClickGachaMultipleButton);
  row->OnGachaDetailEvent += Bind(this, &GachaSelectWindow::OnClickGachaDetailButton);
  m_gachaListScroll->RestrictWithinBounds();
}

bool GachaSelectWindow::UpdateUI() {
  // The false result makes RefreshRows try again next frame, so a change that comes before the
  // list reply is not lost.
  if (!m_isInit || !m_gachaListGrid) return false;
  for (Node* child : m_gachaListGrid->Children()) {
    if (auto* row = child->Get<GachaListItemBase>()) row->UpdateUI();
  }
  return true;
}

void GachaSelectWindow::OnChangeUserInfo(UserModel&) {
  // While the handle holds a refresh, further changes start no second one.
  if (!m_updateCoroutine) m_updateCoroutine = StartRoutine(RefreshRows());
}

Routine GachaSelectWindow::RefreshRows() {
  while (!UpdateUI()) co_await NextFrame();
}

void GachaSelectWindow::OnClickGachaOnceButton(const GachaModelListInfo& gacha) {
  GachaDraw::ConfirmAndDraw(gacha, 1, false);
}

void GachaSelectWindow::OnClickGachaMultipleButton(const GachaModelListInfo& gacha) {
  const int count = GachaDraw::MaxDrawCount(gacha);
  if (count <= 1) Logger::Error("gacha", Format("連ガチャのcount数が不正 : {0}", count));
  GachaDraw::ConfirmAndDraw(gacha, count, false);
}

void GachaSelectWindow::OnClickGachaDetailButton(const GachaModelListInfo& gacha) {
  // The callback keeps its own copy of the gacha, because the reference may no longer be valid by
  // the time the window is handed over.
  UIManager::CreateUI<UIGachaDetailsWindow>(ResourceId::GachaDetailsWindow,
                                            Unowned([gacha](UIGachaDetailsWindow* window) {
                                              if (window) window->Open(gacha);
                                            }));
}

void GachaSelectWindow::OnClickBackButton() { GameStateMgr::instance()->ChangeScene("HomeScene"); }

void GachaSelectWindow::OnClickSettlementButton() { UIManagerHelper::OpenWebview(WebViewPage::Settlement); }

}  // namespace fk
