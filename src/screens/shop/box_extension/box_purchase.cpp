/*
 * Buys box extensions for the screens that offer them and reports how it went. BuyBoxShopItem
 * sends the request and tells success from a box at its limit, while ShowBoxExtensionResult works
 * out the two sizes from the user model. Since it takes the model's limit as the size after the
 * purchase, it must be called only once the purchase has succeeded.
 */
#include "screens/shop/box_extension/box_purchase.h"

#include "model/account/user_model.h"
#include "model/master/text_master_model.h"
#include "screens/shop/box_extension/ui_box_extension_result_window.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

namespace {

constexpr int kBoxLimitCategory = 1140, kBoxLimitTitle = 3000, kBoxLimitMessage = 3001;

void ShowBoxLimitDialog() {
  const std::string title = TextLoader(kBoxLimitCategory, kBoxLimitTitle).Text();
  const std::string message = TextLoader(kBoxLimitCategory, kBoxLimitMessage).Text();
  UIManager::CreateUI<UICommonWindow>(ResourceId::ConnectionErrorWindow, Unowned([=](UICommonWindow* window) {
                                        if (window) window->OpenConfirmWindow(title, message, {}, true);
                                      }));
}

}  // namespace

int BoxLimitOf(ApiDefine::BoxShopType type) {
  const UserModelInfo& user = *UserModel::GetModel()->Self();
  switch (type) {
    case ApiDefine::BoxShopType::Monster: return user.MonsterBoxLimit;
    case ApiDefine::BoxShopType::Item: return user.ItemBoxLimit;
    default: return 0;
  }
}

void BuyBoxShopItem(const BoxShopItemInfo& info, Action onBought, Action onRefused) {
  // True marks the failure as dealt with. A null response or another status returns false, so that
  // neither the dialog nor `onRefused` comes up for it.
  const auto refused = [onRefused](const ResponseDataBase* res) {
    if (!res || res->StatusCode != ApiCode::SHOP_BOX_LIMIT_OVER) return false;
    ShowBoxLimitDialog();
    onRefused();
    return true;
  };
  BoxShopModel::GetModel()->RequestBoxShopBuy(info.Id, Unowned([onBought](const auto&) { onBought(); }),
                                              Unowned(refused));
}

void ShowBoxExtensionResult(const BoxShopItemInfo& info, Action onClosed) {
  UIManager::CreateUI<UIBoxExtensionResultWindow>(
      ResourceId::BoxExtensionResultWindow, Unowned([info, onClosed](UIBoxExtensionResultWindow* window) {
        if (!window) return;
        window->OnClosedAction += onClosed;
        // The limit already includes the extension, so the old size is found by subtracting: a
        // limit of 60 and a Val of 5 show 55 and 60.
        const int capacity = BoxLimitOf(info.Type);
        window->Open(static_cast<int>(info.Type), capacity - info.Val, capacity);
      }));
}

}  // namespace fk
