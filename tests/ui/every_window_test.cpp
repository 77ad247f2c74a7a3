#include "model/shop/gacha_model.h"
#include "screens/home/field/ui_field_result.h"
#include "screens/shop/gacha/confirm_use_color_stone_gacha_window.h"
#include "screens/shop/gacha/multi_gacha_result_window.h"
#include "screens/shop/item_box/confirm_sell_item_window.h"
#include "screens/shop/item_box/sell_item_num_window.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

class EveryWindowTest : public GameTest, public testing::WithParamInterface<ResourceId> {
 protected:
  // What the window's opener would have handed it.
  void GiveSampleState(UIBase* window) {
    constexpr int kBerryTonic = 101;
    const auto item = std::make_shared<ItemModelInfo>(kBerryTonic, 5);
    if (auto* result = dynamic_cast<UIFieldResult*>(window)) result->Init({}, {});
    if (auto* sale = dynamic_cast<SellItemNumWindow*>(window)) sale->Open(item, {}, {});
    if (auto* confirm = dynamic_cast<ConfirmSellItemWindow*>(window)) confirm->SetSellItemInfo(item, 2);
    if (auto* confirm = dynamic_cast<ConfirmUseColorStoneGachaWindow*>(window)) {
      confirm->InitUI(50, 10, ApiDefine::ResourceType::ColorStone);
    }
    if (dynamic_cast<MultiGachaResultWindow*>(window)) DrawTen();
  }

  void DrawTen() {
    const Flag listed, drawn;
    GachaModel::GetModel()->RequestGachaList(listed.Setter());
    RunUntil([&] { return listed.IsSet(); });
    GachaModel::GetModel()->RequestDrawGacha(1, 10, drawn.Setter());
    RunUntil([&] { return drawn.IsSet(); });
  }
};

std::vector<ResourceId> AllIds() {
  std::vector<ResourceId> ids;
  for (const ResourceLoadSetting& row : WindowTable()) ids.push_back(row.id);
  return ids;
}

bool HasTemplate(ResourceId id) {
  const ResourceLoadSetting& row = *std::ranges::find(WindowTable(), id, &ResourceLoadSetting::id);
  const std::filesystem::path content = std::filesystem::path(FIELDKIN_SOURCE_DIR) / "content";
  std::filesystem::path file = row.type == ResourceLoadSetting::ResourceType::BuiltIn
                                   ? content / "builtin" / row.resourcePath
                                   : content / "bundles" / row.assetBundleName / row.assetName;
  return exists(file += ".xml");
}

TEST_P(EveryWindowTest, OpensAndCloses) {
  if (!HasTemplate(GetParam())) GTEST_SKIP() << "it has no template";
  SignIn();
  const Ref<UIBase> window = CreateWindow(GetParam());
  GiveSampleState(window);
  window->Open();
  RunUntil([&] { return !window || !window->IsOpening(); });
  Play("wait 0.5");
  m_play.CheckScreen();
  if (window && !window->IsClosed()) window->Close();
  RunUntil([&] { return !window || !window->GetNode()->IsActiveSelf(); });
}

INSTANTIATE_TEST_SUITE_P(, EveryWindowTest, testing::ValuesIn(AllIds()),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace fk
