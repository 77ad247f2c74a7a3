/*
 * Checks the gacha screens from the offer to the opened eggs: rates, prices, list rows, the draw
 * itself and the result windows. The fixture signs in and fetches the gacha list before each test.
 * Draw asks the model directly and only leaves its result there, while ExecGacha checks the
 * balance first and goes on to the effect scene. The result windows show the last draw the model
 * received, so a test must draw before it opens one. Expected balances start from the veteran's
 * 300 colour stones and 50,000 coins.
 */
#include "app/bundles/asset_bundle_manager.h"
#include "model/account/user_model.h"
#include "model/shop/gacha_model.h"
#include "screens/shop/gacha/gacha_draw.h"
#include "screens/shop/gacha/gacha_list_item.h"
#include "screens/shop/gacha/gacha_select_window.h"
#include "screens/shop/gacha/multi_gacha_result_window.h"
#include "screens/shop/gacha/new_monster_presenter.h"
#include "screens/shop/gacha/ui_egg_mini.h"
#include "screens/shop/gacha/ui_gacha_details_window.h"
#include "tests/support/game_test.h"
#include "ui/framework/windows/delivery_data_manager.h"

namespace fk {
namespace {

constexpr int kStarlightGacha = 1;  // five colour stones a draw, in ones and tens
constexpr int kCoinGacha = 3;       // 300 coins a draw, in ones and tens

// Stands in for the draw effect: it presents new monsters until told that each is done.
class PresenterStandIn : public Component, public INewMonsterPresenter {
  FK_TYPE(PresenterStandIn);

 public:
  void StartGetNewMonsterState(int mstMonsterId, const std::string& /*monsterName*/, Action onComplete) override {
    presented.push_back(mstMonsterId);
    // The callback is kept and not called, so the presentation lasts until the test itself ends
    // it.
    finish = std::move(onComplete);
  }

  // The ids are kept in the order of the requests, repeats included, so that a test can compare
  // them with the draw.
  std::vector<int> presented;
  Action finish;
};

FK_COMPONENT(PresenterStandIn, Component) {}

class GachaTest : public GameTest {
 protected:
  void SetUp() override {
    SignIn();
    const Flag listed;
    GachaModel::GetModel()->RequestGachaList(listed.Setter());
    // The reply arrives in a later frame, so without this wait a test could start before the model
    // has its list.
    RunUntil([&] { return listed.IsSet(); });
  }

  // Leaves out the balance check, the confirmation and the change of scene, so a result window can
  // be tested on its own.
  void Draw(int gachaId, int count) {
    const Flag drawn;
    GachaModel::GetModel()->RequestDrawGacha(gachaId, count, drawn.Setter());
    RunUntil([&] { return drawn.IsSet(); });
  }

  // A row of the list, on its own.
  GachaListItemBase* Row(const char* name) {
    // Empty means that the loader has not answered yet, which is what the loop below waits on.
    std::optional<TemplatePtr> loaded;
    AssetBundleManager::LoadAsset<Template>("ui_gacha", name,
                                            Unowned([&](TemplatePtr row) { loaded = std::move(row); }));
    RunUntil([&] { return loaded.has_value(); });
    // Each call makes a new row, which carries nothing over from offers shown in an earlier one.
    return (*loaded)->Instantiate<GachaListItemBase>();
  }

  // The same class serves the single and the tenfold window; the id picks the layout. No effect is
  // handed over here, so new monsters do not hold the eggs back.
  MultiGachaResultWindow* OpenResults(ResourceId id) {
    auto* window = CreateWindow<MultiGachaResultWindow>(id);
    window->Open(false);
    return window;
  }
};

TEST_F(GachaTest, RatesJoinSpeciesOfOneNameAndLeaveOutUnknownOnes) {
  ResponseGachaDetailData reply;
  // Emberkit appears twice, with 10 and 60, and becomes one entry of 70 in the place where it was
  // first seen. The entry of 100 has no master row and is dropped, which leaves two.
  for (const auto& [species, rate] : {std::pair{1100011, 10}, {1200011, 30}, {1100011, 60}, {9999999, 100}}) {
    reply.GachaDetailList.Add({species, rate});
  }
  const auto details = UIGachaDetailsWindow::MergeByName(reply);
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[0].name, "Emberkit");
  EXPECT_EQ(details[0].rate, 70);
  EXPECT_EQ(details[0].mData->Id, 1100011);
  EXPECT_EQ(details[1].rate, 30);
  EXPECT_FLOAT_EQ(UIGachaDetailsWindow::Share(70, 200), 0.35f);
  // A total of zero gives a share of zero instead of a division by zero.
  EXPECT_EQ(UIGachaDetailsWindow::Share(5, 0), 0.0f);
}

TEST_F(GachaTest, CountsAndPricesOfAnOffer) {
  GachaModelListInfo gacha{.PriceType = ApiDefine::ResourceType::ColorStone, .Price = 300000};
  // The largest count wins wherever it stands in the list. An empty list, or one with nothing
  // above zero, gives 0.
  for (const auto& [counts, largest] : std::vector<std::pair<std::vector<int>, int>>{
           {{}, 0}, {{-3, 0}, 0}, {{1}, 1}, {{10, 1}, 10}, {{1, 5, 10}, 10}}) {
    gacha.DrawCounts = counts;
    EXPECT_EQ(GachaDraw::MaxDrawCount(gacha), largest) << testing::PrintToString(counts);
  }
  // 300,000 times 10,000 is more than a 32-bit int can hold (2,147,483,647), so the product has to
  // be worked out in 64 bits.
  EXPECT_EQ(GachaDraw::TotalPrice(gacha, 10000), 3'000'000'000);
  // The veteran holds 300 free colour stones and 50,000 coins.
  EXPECT_TRUE(GachaDraw::CheckResource(ApiDefine::ResourceType::ColorStone, 300));
  // A balance equal to the price is enough, and one more is not.
  EXPECT_FALSE(GachaDraw::CheckResource(ApiDefine::ResourceType::ColorStone, 301));
  // Cut down to 32 bits, this price would turn negative and look payable, so the check has to take
  // it in full width.
  EXPECT_FALSE(GachaDraw::CheckResource(ApiDefine::ResourceType::Coin, 3'000'000'000));
}

TEST_F(GachaTest, ARowShowsWhatEachDrawCostsAndWhetherItCanBePaid) {
  GachaListItemBase* row = Row("CoinGachaListItem");
  const Node& node = *row->GetNode();
  // A node counts as shown only if all its parents are on as well, so these paths also test the
  // groups above them.
  const auto shows = [&](const char* path) { return node.Find(path)->IsActiveInHierarchy(); };
  // The daily gacha's single draw is free today; ten at 6,000 coins come to more than the veteran's 50,000.
  row->SetGachaListInfo(
      std::make_shared<GachaModelListInfo>(GachaModelListInfo{.MstGachaId = 2,
                                                              .Name = "Daily",
                                                              .PriceType = ApiDefine::ResourceType::Coin,
                                                              .Price = 6000,
                                                              .DrawCounts = {1, 10}}));
  EXPECT_TRUE(shows("Multiple/Single/On"));
  EXPECT_TRUE(shows("Multiple/Single/Free"));
  EXPECT_TRUE(shows("Multiple/Multi/Off"));
  EXPECT_FALSE(shows("Multiple/Multi/Free"));
  // Ten draws at 6,000 each: the label shows the total, not the price of one, with a comma between
  // the thousands.
  EXPECT_EQ(node.Find("Multiple/Multi/Off/Price")->Get<Label>()->Text(), "60,000");

  // This offer has no draw counts. It goes to the same row, so the row must also switch off the
  // buttons it showed for the offer before.
  row->SetGachaListInfo(std::make_shared<GachaModelListInfo>(
      GachaModelListInfo{.MstGachaId = 3, .PriceType = ApiDefine::ResourceType::Coin, .Price = 300}));
  EXPECT_TRUE(shows("Draws/None"));
  EXPECT_FALSE(shows("Draws/Once"));
  EXPECT_FALSE(shows("Draws/Multiple"));
}

TEST_F(GachaTest, APremiumRowLeavesOutWhatTheMasterDataLacks) {
  GachaListItemBase* row = Row("PremiumGachaListItem");
  const Node& node = *row->GetNode();
  const auto offer = [](std::vector<int> featured, int bannerId) {
    return std::make_shared<GachaModelListInfo>(GachaModelListInfo{.MstGachaId = kStarlightGacha,
                                                                   .PriceType = ApiDefine::ResourceType::ColorStone,
                                                                   .Price = 5,
                                                                   .BannerId = bannerId,
                                                                   .DrawCounts = {1},
                                                                   .PickUpMonsterIds = std::move(featured)});
  };
  // With no featured monster named, the row still fills its stats from a species, here Emberkit.
  row->SetGachaListInfo(offer({}, 2));
  EXPECT_EQ(node.Find("Stats/Name")->Get<Label>()->Text(), "Emberkit");
  EXPECT_EQ(node.Find("BannerParent")->ChildCount(), 1);
  // The offer gives no dates, so the period stays hidden.
  EXPECT_FALSE(node.Find("Period")->IsActiveSelf());

  row->SetGachaListInfo(offer({9999999}, 99));
  EXPECT_EQ(node.Find("Stats/Name")->Get<Label>()->Text(), "Emberkit");
  // Banner 99 is unknown. The banner of the earlier offer must be taken down too, or the count
  // would still be 1.
  EXPECT_EQ(node.Find("BannerParent")->ChildCount(), 0);

  // A species whose skill and stats the master data lacks still shows its name, and nothing in their place.
  const auto lacking = MonsterMasterModel::GetModel()->GetData(1200011);
  // This changes the model's own row, not a copy, so it has to be done before the new list row
  // reads it.
  lacking->MstSkillId = lacking->MstParametersId = 9999999;
  GachaListItemBase* freshRow = Row("PremiumGachaListItem");
  freshRow->SetGachaListInfo(offer({1200011}, 2));
  const Node& fresh = *freshRow->GetNode();
  EXPECT_EQ(fresh.Find("Stats/Name")->Get<Label>()->Text(), lacking->Name);
  EXPECT_EQ(fresh.Find("Stats/Skill/Value")->Get<Label>()->Text(), "");
  EXPECT_EQ(fresh.Find("Stats/Hp/Value")->Get<Label>()->Text(), "");
}

TEST_F(GachaTest, AnOfferWithoutDrawCountsAsksForNothing) {
  GachaDraw::ConfirmAndDraw(GachaModelListInfo{.MstGachaId = kStarlightGacha}, 0, false);
  // The wait gives a window time to appear, so that a count of zero means something.
  Play("wait 0.5\nexpect count ConfirmUseColorStoneGachaWindow 0");
}

TEST_F(GachaTest, ADrawHandsItsMonstersToTheEffectScene) {
  GachaDraw::ExecGacha(kStarlightGacha, 10, false);
  Play("wait scene EffectScene\nwait window GachaSceneEffect");
  const auto model = GachaModel::GetModel();
  EXPECT_EQ(model->PrevDrawGachaId(), kStarlightGacha);
  EXPECT_EQ(model->PrevDrawGachaCount(), 10);
  EXPECT_EQ(model->LastReceivedLotteryInfo()->DrawResults.size(), 10u);
  // Ten draws at five stones each take 50 from the veteran's 300.
  EXPECT_EQ(UserModel::GetModel()->Self()->TotalColorStone(), 250);
  // No delivery data may be left once the effect is up, or a later scene could find what was meant
  // for this one.
  EXPECT_FALSE(DeliveryDataManager::instance()->GetDeliveryData<EffectSceneDeliveryData>(
      DeliveryDataManager::DeliveryKey::EffectSceneState));
}

TEST_F(GachaTest, ABalanceThatFallsShortIsNotEvenAskedFor) {
  // Ten draws cost 50 stones, so 49 is one short, just as 299 coins are for a single draw at 300.
  // The request count stays at 0, which shows that the client refuses by itself.
  UserModel::GetModel()->Self()->SetColorStone(0, 49);
  GachaDraw::ExecGacha(kStarlightGacha, 10, false);
  Play("wait window NotEnoughColorStoneWindow\nexpect requests /gacha/draw 0");
  UserModel::GetModel()->Self()->SetCoin(299);
  GachaDraw::ExecGacha(kCoinGacha, 1, false);
  Play("wait window CommonWindow\nexpect text CommonWindow/Title Not enough coins\nexpect requests /gacha/draw 0");
}

// A draw button that shows it cannot be paid says what is lacking, and asks to pay for nothing.
TEST_F(GachaTest, ADrawThatCannotBePaidShowsWhatIsLacking) {
  // With 49 stones a single draw at 5 can still be paid and ten at 50 cannot, so the row shows one
  // button on and the other off.
  UserModel::GetModel()->Self()->SetColorStone(0, 49);
  CreateWindow<GachaSelectWindow>(ResourceId::GachaSelectWindow)->Open();
  Play(R"(wait node GachaSelectWindow/PremiumGachaListItem/Multiple/Multi/Off
          expect count GachaSelectWindow/PremiumGachaListItem/Multiple/Single/On 1
          tap GachaSelectWindow/PremiumGachaListItem/Multiple/Multi/Off
          wait window NotEnoughColorStoneWindow
          wait 0.5
          expect count ConfirmUseColorStoneGachaWindow 0
          expect requests /gacha/draw 0)");
}

TEST_F(GachaTest, AFullMonsterBoxRefusesTheDrawWithItsOwnWindow) {
  // Here the balance is enough, so the request does go out and it is the server that says no. The
  // refusal must bring up its own window and neither of the general ones.
  Play("server refuse /gacha/draw 61002");
  GachaDraw::ExecGacha(kStarlightGacha, 1, false);
  Play(
      "wait window LimitMonsterBoxWindow\nexpect requests /gacha/draw 1\nexpect count CommonWindow 0\n"
      "expect count ConnectionErrorWindow 0");
  // A refused draw must not leave a result that a result window could show.
  EXPECT_FALSE(GachaModel::GetModel()->LastReceivedLotteryInfo());
}

TEST_F(GachaTest, TheEggsOfATenfoldDrawOpenInDrawOrder) {
  Draw(kStarlightGacha, 10);
  MultiGachaResultWindow* window = OpenResults(ResourceId::MultiGachaResultWindow);
  Play("wait node MultiGachaResultWindow/End");
  const auto& results = GachaModel::GetModel()->LastReceivedLotteryInfo()->DrawResults;
  // The sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(window->Eggs().size(), results.size());
  for (int i = 0; i < static_cast<int>(results.size()); ++i) {
    const UIEggMini& egg = *window->Eggs()[i];
    EXPECT_EQ(egg.index(), i);
    EXPECT_EQ(egg.isNewMonster(), results[i].IsNew);
    EXPECT_TRUE(egg.GetNode()->Find("Icon")->IsActiveSelf());
  }
  // Stones enough for the same draw again.
  Play("expect count MultiGachaResultWindow/OneMore/On 1");
}

TEST_F(GachaTest, EachNewMonsterHoldsTheEggsBackWhileTheEffectPresentsIt) {
  Draw(kStarlightGacha, 10);
  std::vector<int> fresh;
  for (const auto& result : GachaModel::GetModel()->LastReceivedLotteryInfo()->DrawResults) {
    if (result.IsNew) fresh.push_back(result.MonsterId);
  }
  // With nothing new in the draw the loop below would not run, and the test would pass without
  // showing anything.
  ASSERT_FALSE(fresh.empty()) << "the veteran lacks most of this gacha's monsters";
  auto* effect = Node::Create("Effect")->Add<PresenterStandIn>();
  auto* window = CreateWindow<MultiGachaResultWindow>(ResourceId::MultiGachaResultWindow);
  // The effect is handed over before the window opens, so that it is known when the first new
  // monster comes up.
  window->SetGachaSceneEffect(effect);
  window->Open(false);
  for (size_t i = 0; i < fresh.size(); ++i) {
    RunUntil([&] { return effect->presented.size() == i + 1 && effect->finish; });
    // A second passes without the end appearing, which shows that the eggs wait for the callback
    // and not for a timer.
    Play("wait 1\nexpect count MultiGachaResultWindow/End 0");
    // The callback is taken out before it is called, because the call may ask for the next monster
    // straight away and store a new one. Clearing it afterwards would throw that one away.
    std::exchange(effect->finish, {})();
  }
  Play("wait node MultiGachaResultWindow/End");
  // Each new monster is presented once, in the order of the draw, and those already owned are
  // passed over.
  EXPECT_EQ(effect->presented, fresh);
}

TEST_F(GachaTest, SkippingShowsEveryEggOpenedAtOnce) {
  Draw(kStarlightGacha, 10);
  MultiGachaResultWindow* window = OpenResults(ResourceId::MultiGachaResultWindow);
  Play("tap MultiGachaResultWindow/Skip\nwait node MultiGachaResultWindow/End\nwait 0.3");
  for (const Ref<UIEggMini>& egg : window->Eggs()) {
    EXPECT_TRUE(egg->GetNode()->Find("Icon")->IsActiveSelf());
    // An opened egg has its icon on and its shell off; checking both catches an egg stopped
    // halfway.
    EXPECT_FALSE(egg->GetNode()->Find("Shell")->IsActiveSelf());
  }
}

TEST_F(GachaTest, ASingleDrawShowsOneEggWhoseMonsterALongPressShows) {
  Draw(kStarlightGacha, 1);
  OpenResults(ResourceId::GachaResultWindow);
  Play(R"(wait node GachaResultWindow/End
          press GachaResultWindow/S0
          wait window MonsterStatus)");
}

TEST_F(GachaTest, DrawingAgainWithoutTheStonesShowsThatTheyLack) {
  Draw(kStarlightGacha, 10);
  // The window opens after the balance has dropped to 20, while the same draw again would cost 50.
  // The single request expected at the end is the one made by Draw above.
  UserModel::GetModel()->Self()->SetColorStone(0, 20);
  OpenResults(ResourceId::MultiGachaResultWindow);
  Play(R"(tap MultiGachaResultWindow/Skip
          wait node MultiGachaResultWindow/End
          expect count MultiGachaResultWindow/OneMore/On 0
          tap MultiGachaResultWindow/OneMore/Off
          wait window NotEnoughColorStoneWindow
          wait 0.5
          expect count ConfirmUseColorStoneGachaWindow 0
          expect requests /gacha/draw 1)");
}

}  // namespace
}  // namespace fk
