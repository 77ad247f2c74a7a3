/*
 * Takes a draw from the confirmation to the effect scene. ConfirmAndDraw works out the price and
 * opens the window, whose OK calls ExecGacha; that checks the balance, sends the request and, on
 * success, changes the scene. The balance is thus tested at OK and not when the window opens.
 */
#include "screens/shop/gacha/gacha_draw.h"

#include <algorithm>

#include "app/core/logger.h"
#include "app/state/game_state_mgr.h"
#include "app/util/format.h"
#include "model/account/user_model.h"
#include "screens/monster/confirm/text_dialog.h"
#include "screens/shop/gacha/confirm_use_color_stone_gacha_window.h"
#include "ui/framework/windows/delivery_data_manager.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk::GachaDraw {

namespace {

using ApiDefine::ResourceType;

constexpr TextDialog kNotEnoughCoinsDialog{.category = 4005, .title = 200, .message = 201, .button = 202};

// The confirmation knows two currencies, so whatever is not colour stones is shown as coins.
// CanPay still tests the gacha's own type.
ResourceType ConfirmType(const GachaModelListInfo& gacha) {
  return gacha.PriceType == ResourceType::ColorStone ? ResourceType::ColorStone : ResourceType::Coin;
}

// The draw succeeded: the effect scene plays it, and then shows the result.
void HandOverToEffect() {
  // Set before the scene changes, so that the data is there when the effect scene starts.
  DeliveryDataManager::instance()->SetDeliveryData(
      DeliveryDataManager::DeliveryKey::EffectSceneState,
      EffectSceneDeliveryData{.firstOpenWindow = ResourceId::GachaSceneEffect, .hideBackground = true});
  GameStateMgr::instance()->ChangeScene("EffectScene");
}

// As the draw buttons tell it: the list counts a free draw, a draw again does not.
bool CanPay(const GachaModelListInfo& gacha, int count, bool isOneMore) {
  const bool isFree = !isOneMore && GachaModel::GetModel()->CheckFreeDraw(gacha.MstGachaId, count);
  // A free draw passes whatever the balance; otherwise ten draws at 300 need 3000.
  return isFree || CheckResource(gacha.PriceType, TotalPrice(gacha, count));
}

// Returns true only for a full monster box. A null response or another status is not dealt with
// here.
bool OnDrawError(const ResponseDataBase* response) {
  if (!response || response->StatusCode != ApiCode::LIMIT_MONSTER_BOX) return false;
  UIManager::OpenUI(ResourceId::LimitMonsterBoxWindow);
  return true;
}

}  // namespace

// Widened before multiplying: 300,000,000 times 10 is 3,000,000,000, beyond a 32-bit int.
int64_t TotalPrice(const GachaModelListInfo& gacha, int count) { return int64_t{gacha.Price} * count; }

// A balance equal to the price suffices. An unknown type is logged and counts as not payable.
bool CheckResource(ResourceType type, int64_t price) {
  const auto self = UserModel::GetModel()->Self();
  switch (type) {
    case ResourceType::ColorStone: return self->TotalColorStone() >= price;
    case ResourceType::Coin: return self->Coin >= price;
    default: Logger::Error("gacha", Format("未知のResourceType : {0}", static_cast<int>(type))); return false;
  }
}

void ShowShortage(const GachaModelListInfo& gacha) {
  if (ConfirmType(gacha) == ResourceType::ColorStone) return UIManager::OpenUI(ResourceId::NotEnoughColorStoneWindow);
  kNotEnoughCoinsDialog.Open();
}

int MaxDrawCount(const GachaModelListInfo& gacha) {
  const auto largest = std::ranges::max_element(gacha.DrawCounts);
  // Counts of 1 and 10 give 10. An empty list, or one with only negative counts, gives 0, which
  // ConfirmAndDraw turns away.
  return largest == gacha.DrawCounts.end() ? 0 : std::max(*largest, 0);
}

void ConfirmAndDraw(const GachaModelListInfo& gacha, int count, bool isOneMore) {
  if (count < 1) {
    Logger::Warning("gacha", Format("引ける回数のないガチャです : {0}", gacha.MstGachaId));
    return;
  }
  // Plain values are taken out for the callbacks, since the gacha reference may no longer be valid
  // when the window arrives or OK is tapped. ExecGacha looks the gacha up again by its id.
  const int gachaId = gacha.MstGachaId;
  const int64_t price = TotalPrice(gacha, count);
  const ResourceType type = ConfirmType(gacha);
  UIManager::CreateUI<ConfirmUseColorStoneGachaWindow>(
      ResourceId::ConfirmUseColorStoneGachaWindow,
      Unowned([gachaId, count, isOneMore, price, type](ConfirmUseColorStoneGachaWindow* window) {
        if (!window) return;
        window->InitUI(price, count, type);
        window->Open(Unowned([gachaId, count, isOneMore] { ExecGacha(gachaId, count, isOneMore); }));
      }));
}

void ExecGacha(int gachaId, int count, bool isOneMore) {
  const auto model = GachaModel::GetModel();
  // A gacha the model does not find has no price to test, so the request goes out and its reply
  // decides.
  if (const auto gacha = model->GetGachaListDataById(gachaId); gacha && !CanPay(*gacha, count, isOneMore)) {
    return ShowShortage(*gacha);
  }
  model->RequestDrawGacha(gachaId, count, Unowned([](const GachaModelLotteryInfo&) { HandOverToEffect(); }),
                          Unowned(OnDrawError));
}

}  // namespace fk::GachaDraw
