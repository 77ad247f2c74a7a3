#pragma once

#include "model/shop/gacha_model.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UserModel;

// The gacha list: a row for every gacha on offer, listed anew at each opening, and refreshed when the balances change.
class GachaSelectWindow : public UIBase {
  FK_TYPE(GachaSelectWindow);

 public:
  FK_NESTED_ENUM(GachaType, PremiumGacha, CoinGacha);

  // Space between two rows.
  static constexpr float ROW_GAP = 10;

  void Open() override;
  // False until the list is built.
  bool UpdateUI();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void InitUI();
  void AddGachaListItem(GachaType gachaType, const std::shared_ptr<GachaModelListInfo>& gachaInfo);
  void OnChangeUserInfo(UserModel&);
  Routine RefreshRows();
  void OnClickGachaOnceButton(const GachaModelListInfo& gacha);
  void OnClickGachaMultipleButton(const GachaModelListInfo& gacha);
  void OnClickGachaDetailButton(const GachaModelListInfo& gacha);
  void OnClickBackButton();
  void OnClickSettlementButton();

  Ref<ScrollView> m_gachaListScroll;
  Ref<Node> m_gachaListGrid;
  TemplatePtr m_premiumGachaPrefab;
  TemplatePtr m_coinGachaPrefab;
  bool m_isInit = false;
  RoutineHandle m_updateCoroutine;
  Lifetime m_subscriptions;
};

}  // namespace fk
