/*
 * Readies sample windows in two halves, one before a window is made and one after. For the two
 * gacha result windows it runs a real list request and then a draw to their ends, so the model
 * holds a result to show. Once made, a window of four known classes is handed fixed sample values.
 * Other windows pass through both halves untouched.
 */
#include "tools/drive/sample_windows.h"

#include "engine/api.h"
#include "model/item/item_model.h"
#include "model/shop/gacha_model.h"
#include "screens/home/field/ui_field_result.h"
#include "screens/shop/gacha/confirm_use_color_stone_gacha_window.h"
#include "screens/shop/item_box/confirm_sell_item_window.h"
#include "screens/shop/item_box/sell_item_num_window.h"

namespace fk::drive {

// Both show the last draw.
void PrepareSampleState(Playground& play, ResourceId id) {
  if (id != ResourceId::GachaResultWindow && id != ResourceId::MultiGachaResultWindow) return;
  const Flag listed, drawn;
  GachaModel::GetModel()->RequestGachaList(listed.Setter());
  play.RunUntil([&] { return listed.IsSet(); }, "the gacha list");
  GachaModel::GetModel()->RequestDrawGacha(1, 10, drawn.Setter());
  play.RunUntil([&] { return drawn.IsSet(); }, "ten draws");
}

void GiveSampleState(UIBase* window) {
  constexpr int kBerryTonic = 101;
  const auto item = std::make_shared<ItemModelInfo>(kBerryTonic, 5);
  // A cast to a class that the window is not gives null, so only the line for its own class acts.
  if (auto* result = dynamic_cast<UIFieldResult*>(window)) result->Init({}, {});
  if (auto* sale = dynamic_cast<SellItemNumWindow*>(window)) sale->Open(item, {}, {});
  if (auto* confirm = dynamic_cast<ConfirmSellItemWindow*>(window)) confirm->SetSellItemInfo(item, 2);
  if (auto* confirm = dynamic_cast<ConfirmUseColorStoneGachaWindow*>(window)) {
    confirm->InitUI(50, 10, ApiDefine::ResourceType::ColorStone);
  }
}

}  // namespace fk::drive
