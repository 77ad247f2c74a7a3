#include "screens/monster/combine/confirm_combine_window.h"
#include "screens/monster/sell/confirm_sell_monster_window.h"
#include "screens/shop/gacha/confirm_use_color_stone_gacha_window.h"
#include "screens/shop/item_box/confirm_sell_item_window.h"
#include "screens/shop/shop/confirm_buy_item_shop_window.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

struct ConfirmationCase {
  ResourceId id;
  // Opens the window with an OK that does that.
  void (*open)(UIBase& window, Action onOk);
};

void OpenDecision(UIBase& window, Action onOk) {
  auto& decision = dynamic_cast<DecisionWindow&>(window);
  decision.WhenOk(std::move(onOk));
  decision.Open();
}

const ConfirmationCase kConfirmations[] = {
    {ResourceId::ConfirmCombineWindow, OpenDecision},
    {ResourceId::ConfirmSellMonsterWindow, OpenDecision},
    {ResourceId::ConfirmSellItemWindow,
     [](UIBase& window, Action onOk) {
       auto& sale = dynamic_cast<ConfirmSellItemWindow&>(window);
       sale.onClickSellItemEvent = std::move(onOk);
       sale.Open();
     }},
    {ResourceId::ConfirmBuyItemShopWindow,
     [](UIBase& window, Action onOk) { dynamic_cast<ConfirmBuyItemShopWindow&>(window).Open(std::move(onOk), {}); }},
    {ResourceId::ConfirmUseColorStoneGachaWindow,
     [](UIBase& window, Action onOk) { dynamic_cast<ConfirmUseColorStoneGachaWindow&>(window).Open(std::move(onOk)); }},
};

class ConfirmationTest : public GameTest, public testing::WithParamInterface<ConfirmationCase> {
 protected:
  void SetUp() override { SignIn(); }
};

// OK's click shield and the connecting window of the request that it sends cover the window as it closes, so no finger
// reaches it then; a click that does must not pay a second time.
TEST_P(ConfirmationTest, OkClickedAgainAsTheWindowClosesActsOnce) {
  const std::string ok = EnumName(GetParam().id) + "/Ok";
  UIBase* window = CreateWindow(GetParam().id);
  int taken = 0;
  GetParam().open(*window, Unowned([&taken] { ++taken; }));
  Play("tap " + ok);
  ASSERT_TRUE(window->IsClosing());
  Node* button = drive::FindActive(ok).at(0);
  Global<Input>().SendClick(button);
  Play("wait closed " + EnumName(GetParam().id));
  EXPECT_EQ(taken, 1);
}

INSTANTIATE_TEST_SUITE_P(, ConfirmationTest, testing::ValuesIn(kConfirmations),
                         [](const auto& info) { return std::string(EnumName(info.param.id)); });

}  // namespace
}  // namespace fk
