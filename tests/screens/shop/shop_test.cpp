#include "app/state/game_state_mgr.h"
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "model/master/text_master_model.h"
#include "screens/shop/box_extension/ui_box_extension_window.h"
#include "screens/shop/shop/shop_list_window.h"
#include "server/state/world.h"
#include "tests/field/field_test.h"
#include "ui/framework/windows/delivery_data_manager.h"

namespace fk {
namespace {

constexpr int kStarElixir = 103;
constexpr char kCoinsRow[] = "ShopListWindow/Tabs/ItemShop/Row3";   // 5 stones
constexpr char kElixirRow[] = "ShopListWindow/Tabs/ItemShop/Row2";  // 3 stones, two Star Elixirs

std::string Shown(const std::string& path) { return drive::TextOf(*drive::FindActive(path).at(0)); }

// Only the client's balance: prices are judged there before any request.
void SetStones(int stones) { UserModel::GetModel()->Self()->SetColorStone(0, stones); }

// The veteran in the shop, with 300 colour stones.
class ShopTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }

  void EnterShop() {
    GameStateMgr::instance()->ChangeScene(Define::Scene::SHOP);
    Play("wait scene ShopScene\nwait window ShopListWindow");
  }
  void EnterItemShop() {
    EnterShop();
    Play("wait node ShopListWindow/Tabs/ItemShop/Row0");
  }
  server::World& World() { return m_play.Server().GetWorld(); }
  server::Player ServerSelf() {
    return World().Transact([&] { return *World().players.Find(UserModel::GetModel()->Self()->Id); });
  }
};

TEST_F(ShopTest, ABoughtItemLeavesTheServersCountAndStonesOnTheClient) {
  EnterItemShop();
  Play(std::string("tap ") + kElixirRow + R"(/Buy
          wait window ConfirmBuyItemShopWindow
          expect contains ConfirmBuyItemShopWindow/Item/Name Star Elixir x2
          expect contains ConfirmBuyItemShopWindow/Stones/Value 297
          tap ConfirmBuyItemShopWindow/Ok
          wait window CommonWindow
          expect contains CommonWindow/Message Star Elixir x2
          expect requests /itemshop/buy 1
          tap CommonWindow/Ok
          expect text Header/Stones/Value 297)");
  const int serverElixirs = World().Transact([&] { return World().items.Count(ServerSelf().id, kStarElixir); });
  EXPECT_EQ(serverElixirs, 4);
  EXPECT_EQ(ItemModel::GetModel()->GetItemInfo(kStarElixir)->Num, serverElixirs);
  EXPECT_EQ(UserModel::GetModel()->Self()->TotalColorStone(), ServerSelf().stones);
}

TEST_F(ShopTest, APriceIsJudgedAgainstAllTheStonesBeforeAnyRequest) {
  EnterItemShop();
  SetStones(5);
  Play(std::string("tap ") + kCoinsRow + R"(/Buy
          wait window ConfirmBuyItemShopWindow
          wait 0.3)");
  EXPECT_EQ(Shown("ConfirmBuyItemShopWindow/Stones/Value"), "5  →  0");
  Play("tap ConfirmBuyItemShopWindow/Cancel\nwait closed ConfirmBuyItemShopWindow");
  SetStones(4);
  Play(std::string("tap ") + kCoinsRow + R"(/Buy
          wait window NotEnoughColorStoneWindow
          expect count NotEnoughColorStoneWindow/FieldHint 0
          tap NotEnoughColorStoneWindow/Ok
          wait closed NotEnoughColorStoneWindow
          expect requests /itemshop/buy 0)");
}

TEST_F(ShopTest, EachRefusalOfAPurchaseHasItsOwnMessageAndChangesNothing) {
  EnterItemShop();
  for (const auto& [status, message] : {std::pair{51001, 302}, std::pair{51002, 303}}) {
    SCOPED_TRACE(status);
    Play("server refuse /itemshop/buy " + std::to_string(status) + "\ntap " + kElixirRow + R"(/Buy
            tap ConfirmBuyItemShopWindow/Ok
            wait window CommonWindow)");
    EXPECT_EQ(Shown("CommonWindow/Title"), MasterText(4100, 301));
    EXPECT_EQ(Shown("CommonWindow/Message"), MasterText(4100, message));
    Play("tap CommonWindow/Ok\nwait closed CommonWindow\nserver clear");
    EXPECT_EQ(UserModel::GetModel()->Self()->TotalColorStone(), 300);
    EXPECT_EQ(ItemModel::GetModel()->GetItemInfo(kStarElixir)->Num, 2);
  }
}

TEST_F(ShopTest, AHandedOverTabOpensFirstOnceAndAnyOtherRecordIsDropped) {
  using Tab = ShopListWindow::ShopListTab;
  auto& deliveries = *DeliveryDataManager::instance();
  constexpr auto kKey = DeliveryDataManager::DeliveryKey::ShopListWindow;
  deliveries.SetDeliveryData(kKey, ShopListWindow::ShopListWindowDeliveryData{Tab::ExtendBox});
  EnterShop();
  Play("wait node ShopListWindow/Tabs/ExtendBox/Row0\nexpect count ShopListWindow/Tabs/ItemShop 0");
  EXPECT_EQ(drive::FindActive("ShopListWindow/ExtendBoxTab").at(0)->Get<Sprite>()->SpriteName(), "button_red_middle");
  EXPECT_EQ(drive::FindActive("ShopListWindow/ItemShopTab").at(0)->Get<Sprite>()->SpriteName(), "button_orange_middle");
  EXPECT_FALSE(deliveries.GetDeliveryData<ShopListWindow::ShopListWindowDeliveryData>(kKey));

  deliveries.SetDeliveryData(kKey, Tab::ExtendBox);
  EnterShop();
  Play("wait node ShopListWindow/Tabs/ItemShop/Row0\nexpect count ShopListWindow/Tabs/ExtendBox 0");
  EXPECT_FALSE(deliveries.GetDeliveryData<Tab>(kKey));
}

TEST_F(ShopTest, ABoxThatCannotGrowSoFarIsToldApart) {
  EnterShop();
  Play(R"(tap ShopListWindow/ExtendBoxTab
          server refuse /boxshop/buy 52001
          tap ShopListWindow/Tabs/ExtendBox/Row1/Buy
          tap ConfirmBuyBoxShopWindow/Ok
          wait window ConnectionErrorWindow
          expect count BoxExtensionResultWindow 0)");
  EXPECT_EQ(Shown("ConnectionErrorWindow/Title"), MasterText(1140, 3000));
  EXPECT_EQ(UserModel::GetModel()->Self()->MonsterBoxLimit, 50);
}

// The windows of a full box, opened as other screens open them.
struct BoxFullCase {
  ResourceId id;
  const char* node;
  int price;
  const char* places;
};

class BoxFullTest : public ShopTest, public testing::WithParamInterface<BoxFullCase> {
 protected:
  void Open() {
    UIManager::OpenUI(GetParam().id);
    Play("wait window " + std::string(EnumName(GetParam().id)));
  }
  std::string Path(const char* below) const { return std::string(GetParam().node) + "/" + below; }
};

TEST_P(BoxFullTest, OffersTheCheapestExtensionOfItsBoxAndClosesWithItsResult) {
  Open();
  EXPECT_THAT(Shown(Path("Message")), testing::HasSubstr(std::to_string(GetParam().price)));
  EXPECT_EQ(Shown(Path("Box/Num")), GetParam().places);
  EXPECT_EQ(Shown(Path("Stones/Enough")), "300  →  " + std::to_string(300 - GetParam().price));
  Play("tap " + Path("Extend") + R"(
        wait window BoxExtensionResultWindow
        expect requests /boxshop/buy 1)");
  EXPECT_EQ(Shown("BoxExtensionResultWindow/Num"), GetParam().places);
  Play("tap BoxExtensionResultWindow/Ok\nwait closed " + std::string(EnumName(GetParam().id)));
  EXPECT_EQ(UserModel::GetModel()->Self()->TotalColorStone(), ServerSelf().stones);
  EXPECT_EQ(UserModel::GetModel()->Self()->MonsterBoxLimit, ServerSelf().monsterBox);
  EXPECT_EQ(UserModel::GetModel()->Self()->ItemBoxLimit, ServerSelf().itemBox);
}

// A slow reply comes after the click shield has gone, and the button stays live until the result window is there.
TEST_P(BoxFullTest, ATapAsThePurchaseIsAnsweredBuysNothingMore) {
  Open();
  Play("tap " + Path("Extend"));
  RunUntil([&] { return UserModel::GetModel()->Self()->TotalColorStone() == 300 - GetParam().price; });
  Global<Input>().SendClick(drive::FindActive(Path("Extend")).at(0));
  Play("wait window BoxExtensionResultWindow\nwait 0.5\nexpect requests /boxshop/buy 1");
  EXPECT_EQ(ServerSelf().stones, 300 - GetParam().price);
}

TEST_P(BoxFullTest, ShortOfStonesItShowsTheShortfallAndSendsNothing) {
  SetStones(GetParam().price - 2);
  Open();
  EXPECT_EQ(Shown(Path("Stones/Short")), std::to_string(GetParam().price - 2) + "  →  -2");
  Play("expect count " + Path("Stones/Enough") + " 0\ntap " + Path("Extend") + R"(
        wait window NotEnoughColorStoneWindow
        expect requests /boxshop/buy 0)");
}

INSTANTIATE_TEST_SUITE_P(
    , BoxFullTest,
    testing::Values(BoxFullCase{ResourceId::LimitMonsterBoxWindow, "LimitMonsterBoxDialog", 5, "50 → 60 places"},
                    BoxFullCase{ResourceId::ItemBoxExtensionWindow, "ItemBoxExtensionWindow", 5, "150 → 200 places"}),
    [](const auto& info) { return std::string(EnumName(info.param.id)); });

TEST_F(ShopTest, AFullMonsterBoxLeadsToCombiningOrSelling) {
  for (const char* way : {"Combine", "Sell"}) {
    UIManager::OpenUI(ResourceId::LimitMonsterBoxWindow);
    Play(std::string("wait window LimitMonsterBoxWindow\ntap LimitMonsterBoxDialog/") + way);
    Play(way == std::string("Combine") ? "wait window CombineBaseSelectWindow" : "wait window SellMonsterSelectWindow");
    Play("wait scene MonsterScene\nexpect count LimitMonsterBoxDialog 0");
  }
}

// A box that no offer of the shop extends.
TEST_F(ShopTest, WithoutAnOfferABoxFullWindowShowsNoFiguresAndBuysNothing) {
  constexpr char kWindow[] = R"(<node name="NoOffer">
    <UIItemBoxExtensionWindow preset="Dialog" m_shopType="0" m_messageText="Message 1140:21"
        m_colorstoneNumText="Stones/Enough 1140:12" m_colorstoneNumMinusText="Stones/Short 1140:13"
        m_boxNameText="Box/Name 1140:22" m_boxNumText="Box/Num 1140:15" m_extensionButton="Extend" m_switchOffer="Offer"/>
    <use piece="dialog" title="1140:20"><use piece="box_offer"/></use>
  </node>)";
  auto* window = Template::Parse(kWindow, "NoOffer")->Instantiate<UIItemBoxExtensionWindow>();
  window->Open();
  RunUntil([&] { return window->IsOpend(); });
  for (const char* figure : {"Message", "Stones/Enough", "Stones/Short", "Box/Num", "Box/Name"}) {
    EXPECT_TRUE(drive::FindActive(std::string("NoOffer/") + figure).empty()) << figure;
  }
  EXPECT_EQ(Shown("NoOffer/Offer/None"), MasterText(1140, 40));
  Play("tap 320 696\nwait 0.5\nexpect requests /boxshop/buy 0\nexpect count NotEnoughColorStoneWindow 0");
}

class NotEnoughStonesInFieldTest : public FieldTest {};

TEST_F(NotEnoughStonesInFieldTest, ShowsItsFieldObjects) {
  Enter();
  UIManager::OpenUI(ResourceId::NotEnoughColorStoneWindow);
  Play("wait window NotEnoughColorStoneWindow\nexpect count NotEnoughColorStoneWindow/FieldHint 1");
}

}  // namespace
}  // namespace fk
