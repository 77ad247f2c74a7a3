#pragma once

#include "model/shop/shop_model.h"

namespace fk {

// How many places the player's box of that kind has now; 0 for no kind.
int BoxLimitOf(ApiDefine::BoxShopType type);

// Buys the offer. A box that cannot grow so far is told to the player before `onRefused`; any other failure takes the
// shared way.
void BuyBoxShopItem(const BoxShopItemInfo& info, Action onBought, Action onRefused = {});

// The sizes of the box before and after the offer that has just been bought.
void ShowBoxExtensionResult(const BoxShopItemInfo& info, Action onClosed = {});

}  // namespace fk
