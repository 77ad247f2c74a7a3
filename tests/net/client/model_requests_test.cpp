/*
 * Sends the models' requests to the local server as a logged-in player and checks what each reply
 * leaves in the models. A test follows one chain, in which a later request uses ids or counts from
 * an earlier reply, so the order of the steps matters. Each Succeeds() has to come before its
 * reply is read.
 */
#include "model/home/home_block_detail_model.h"
#include "model/home/home_top_model.h"
#include "model/home/ticker_model.h"
#include "model/item/item_model.h"
#include "model/item/present_model.h"
#include "model/map/navi_model.h"
#include "model/monster/combine_monster_model.h"
#include "model/monster/monster_model.h"
#include "model/monster/monster_nickname_model.h"
#include "model/monster/sell_monster_model.h"
#include "model/shop/shop_model.h"
#include "tests/net/client/api_test.h"

namespace fk {
namespace {

class ModelRequests : public ApiTest {
 protected:
  // GoogleTest skips the test body after a fatal failure here, so the tests can rely on the login
  // and the master list.
  void SetUp() override { StartAsVeteran(); }

  static std::shared_ptr<UserModelInfo> Self() { return UserModel::GetModel()->Self(); }
};

TEST_F(ModelRequests, HomeFillsItsNeighboursAndTheMapKnowsTheArea) {
  HomeTopModel::GetModel()->RequestHomeTop(Succeeded());
  ASSERT_TRUE(Succeeds());
  const auto& blocks = HomeTopModel::GetModel()->HomeTopInfo().Blocks;
  ASSERT_EQ(blocks.size(), 25u);
  // Neither presents nor tickers have been requested; the reply for the home screen fills both
  // models.
  EXPECT_GT(PresentModel::GetModel()->UnreceivedPresentNum(), 0);
  EXPECT_FALSE(TickerModel::GetModel()->GetAllData().empty());
  // Index 12 is the middle one of 25 blocks, with twelve on either side.
  HomeBlockDetailModel::GetModel()->RequestHomeBlockDetail(blocks[12].BlockId, Succeeded());
  ASSERT_TRUE(Succeeds());
  EXPECT_FALSE(HomeBlockDetailModel::GetModel()->HomeBlockInfo().Rewards.empty());

  const auto navi = NaviModel::GetModel();
  navi->RequestBlockCenter(blocks[12].BlockId, Succeeded());
  ASSERT_TRUE(Succeeds());
  navi->RequestTerritory(navi->BlockCenterInfo().Latitude, navi->BlockCenterInfo().Longitude, Succeeded());
  // The request for the territory runs without the connecting window, so this has to be checked
  // before its reply comes.
  EXPECT_FALSE(m_isConnecting);
  ASSERT_TRUE(Succeeds());
  EXPECT_EQ(navi->TerritoryInfo().AreaId, Self()->AreaId);
  EXPECT_THAT(navi->TerritoryInfo().AreasInfo.AreaList, testing::Each(testing::SizeIs(25)));
}

TEST_F(ModelRequests, MonstersAreUpdatedInPlaceAndPricesMatchTheServers) {
  const auto monsters = MonsterModel::GetModel()->MonsterDic().Values();
  const auto base = monsters.front();
  MonsterNicknameModel::GetModel()->RequestSetNickname(base->Id, "Pip", Succeeded());
  ASSERT_TRUE(Succeeds());
  MonsterModel::GetModel()->RequestMonsterFavorite(base->Id, ApiDefine::FavoriteType::Favorite_2, Succeeded());
  ASSERT_TRUE(Succeeds());
  // `base` was fetched before both requests, so the new name shows that the replies changed the
  // existing object instead of replacing it.
  EXPECT_EQ(base->DispName(), "Pip");
  EXPECT_TRUE(base->IsFavorite());

  const auto material = monsters.back();
  CombineMonsterModel::GetModel()->RequestCombineReceive(monsters[1]->Id, {material->Id}, Succeeded());
  ASSERT_TRUE(Succeeds());
  // The reply carries the coins left after the combination, while Self() still holds the sum from
  // before it.
  EXPECT_EQ(CombineMonsterModel::GetModel()->LastReceivedCombineData()->Coin,
            Self()->Coin - CombineMonsterModel::CalcCombinePrice({material}));

  // The last entry of this list was used up as material above, so the one before it is sold.
  const auto sold = monsters[monsters.size() - 2];
  SellMonsterModel::GetModel()->RequestSellMonster({sold->Id}, Succeeded());
  ASSERT_TRUE(Succeeds());
  EXPECT_EQ(SellMonsterModel::GetModel()->LastReceivedSellData()->SellCoin, SellMonsterModel::CalcSellPrice({sold}));
}

TEST_F(ModelRequests, PresentsAndShopsChangeThePlayer) {
  const auto presents = PresentModel::GetModel();
  presents->RequestPresentList(Succeeded());
  ASSERT_TRUE(Succeeds());
  const auto waiting = presents->AllPresents().Where([](const auto& present) { return !present.IsRecieved; }).at(0);
  EXPECT_TRUE(waiting->AcquisitionDate);
  presents->RequestPresentReceive({waiting->Id}, Succeeded());
  ASSERT_TRUE(Succeeds());
  // A name beginning with "Not Exist" would mean that the present's content was not found.
  EXPECT_THAT(presents->LastReceivedPresents().at(0).Name, testing::Not(testing::StartsWith("Not Exist")));

  ShopModel::GetModel()->RequestItemShopList(Succeeded());
  ASSERT_TRUE(Succeeds());
  ShopModel::GetModel()->RequestItemShopBuy(ShopModel::GetModel()->ItemShopList().at(0).Id, Succeeded());
  ASSERT_TRUE(Succeeds());
  const auto bought = ShopModel::GetModel()->LastReceivedItemShopBuyData()->UserItems.at(0);
  SellItemModel::GetModel()->RequestSellItem(bought.UserItemId, 1, Succeeded());
  ASSERT_TRUE(Succeeds());
  // Fetches the list anew, so the count compared is the server's: one less than after the
  // purchase.
  ItemModel::GetModel()->RequestItemList(Succeeded());
  ASSERT_TRUE(Succeeds());
  EXPECT_EQ(ItemModel::GetModel()->GetItemInfo(bought.UserItemId)->Num, bought.UserItemNum - 1);

  const auto boxShop = BoxShopModel::GetModel();
  boxShop->RequestBoxShopList(Succeeded());
  ASSERT_TRUE(Succeeds());
  const auto offer = boxShop->BoxShopItemDic().Values().at(0);
  // Adds up both limits, because the offer may enlarge either box.
  const int places = Self()->MonsterBoxLimit + Self()->ItemBoxLimit;
  boxShop->RequestBoxShopBuy(offer->Id, Succeeded());
  ASSERT_TRUE(Succeeds());
  EXPECT_EQ(Self()->MonsterBoxLimit + Self()->ItemBoxLimit, places + offer->Val);
}

}  // namespace

}  // namespace fk
