/*
 * Feeds rows and responses to the models and reads back lookups, balances, totals and events.
 * GetModel gives a shared instance, so what one call stores the next one sees, until
 * ModelAllDelete empties the registry. Several cases pass malformed, unknown or oversized values,
 * which must end in a fixed result.
 */
#include <fstream>
#include <regex>
#include <set>

#include "model/account/login_bonus_model.h"
#include "model/account/user_model.h"
#include "model/field/field_cell_model.h"
#include "model/item/item_model.h"
#include "model/master/banner_master_model.h"
#include "model/master/login_campaign_master_model.h"
#include "model/master/monster_master_model.h"
#include "model/master/text_master_model.h"
#include "model/shop/gacha_model.h"
#include "net/client/connection_info.h"
#include "tests/model/model_test.h"

namespace fk {
namespace {

using Models = ModelTest;
using testing::ElementsAre;

TEST_F(Models, MasterRowsAreUpdatedInPlaceUntilTheRegistryIsEmptied) {
  MonsterMasterModel::GetModel()->UpdateMonsters({{.MonsterId = 1, .Name = "Old"}, {.MonsterId = 2}});
  const auto row = MonsterMasterModel::GetModel()->GetData(1);
  // Monster 2 is left out here and must stay, while row 1 changes under the pointer already held.
  // Text columns are parsed: "12" becomes 12, and the x in "[5,x]" becomes 0 instead of shortening
  // the list.
  MonsterMasterModel::GetModel()->UpdateMonsters(
      {{.MonsterId = 1, .Name = "New", .MstSkillId = "12", .EvolIdsJson = "[5,x]"}});
  EXPECT_EQ(row->Name, "New");
  EXPECT_EQ(row->MstSkillId, 12);
  EXPECT_THAT(row->EvolIds, ElementsAre(5, 0));
  EXPECT_TRUE(MonsterMasterModel::GetModel()->GetData(2));
  ModelDatabase::ModelAllDelete();
  EXPECT_FALSE(MonsterMasterModel::GetModel()->GetData(1));
}

TEST_F(Models, MasterTextsOverrideTheBuiltInOnes) {
  const auto texts = TextMasterModel::GetModel();
  // Built before its text is loaded, so the lookup has to wait for Text(). The loaded backslash
  // and n must come out as one line break.
  const TextLoader late(999999, 1);
  texts->LoadMasterText({{999999, 1, "Oh\\nno"}});
  EXPECT_EQ(late.Text(), "Oh\nno");
  EXPECT_EQ(texts->GetText(999999, 10), "OK");
  EXPECT_EQ(texts->GetText(5, 6), "Not Found  category: 5  key: 6");
}

// The windows of the title and the boot download, and the error dialogs, speak before any master data exists.
TEST_F(Models, EveryTextShownBeforeTheMastersIsBuiltIn) {
  std::set<std::pair<int, int>> shown;
  for (const int key : {1, 10, 20, 21, 100, 101, 1000, 1001, 1002, 10007, 10011, 10012, 10016, 10026})
    shown.emplace(999999, key);
  // The greeting after a take-over, at the title.
  for (const int key : {1, 2, 3}) shown.emplace(5100, key);
  const std::regex reference(R"re(="(\d+):(\d+)")re");
  const auto windows = std::filesystem::path(FIELDKIN_SOURCE_DIR) / "content/builtin/UI";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(windows)) {
    if (entry.path().extension() != ".xml") continue;
    std::ifstream file(entry.path());
    const std::string xml{std::istreambuf_iterator<char>(file), {}};
    for (std::sregex_iterator at(xml.begin(), xml.end(), reference), end; at != end; ++at) {
      shown.emplace(std::stoi((*at)[1]), std::stoi((*at)[2]));
    }
  }
  std::set<int> categories;
  for (const auto& [category, key] : shown) {
    categories.insert(category);
    EXPECT_THAT(TextMasterModel::GetModel()->GetText(category, key), testing::Not(testing::StartsWith("Not Found")));
  }
  // None of these categories is listed by hand above, so their presence proves that the scan found
  // and read the XML.
  EXPECT_THAT(categories, testing::IsSupersetOf({110, 200, 5000}));
}

TEST_F(Models, ABannersPathCannotChangeTheHost) {
  ConnectionInfo::SetConnectionInfo("api.test", "web.test");
  EXPECT_EQ(BannerData::CreateUrl("/news"), "https://web.test/news");
  // The slash put before the @ matters: without it web.test would be read as user information and
  // other.test as the host.
  EXPECT_EQ(BannerData::CreateUrl("@other.test/news"), "https://web.test/@other.test/news");
  EXPECT_EQ(BannerData::CreateUrl("https://other.test/"), "https://other.test/");
  EXPECT_EQ(BannerData::CreateUrl(""), "");
}

TEST_F(Models, ALoginBonusIsDueOnlyWithARewardAndAKnownCampaign) {
  LoginCampaignMasterModel::GetModel()->UpdateLoginCampaigns({{.Id = 10, .Type = 1}, {.Id = 20, .Type = 2}});
  const auto model = LoginBonusModel::GetModel();
  const ResponseLoginRewardData reward{1, 101, 1};
  // Campaign 30 has a reward but no master row, and 10 has a row but no reward, so only 20, of
  // type 2, is due. The empty update that follows must not clear it.
  model->UpdateLoginBonusInfo({{30, 0, reward}, {10, 0}, {20, 0, reward}});
  model->UpdateLoginBonusInfo({});
  EXPECT_FALSE(model->CheckNormalLoginBonus());
  EXPECT_TRUE(model->CheckStreakLoginBonus());
  EXPECT_EQ(model->GetNormalLoginBonusCampaignId(), 10);
}

TEST_F(Models, AFieldItemsCountSaturatesInsteadOfTurningNegative) {
  const auto items = ItemModel::GetModel();
  items->AddItem({.Mstitemsid = 7, .Val = 3});
  EXPECT_EQ(items->GetItemInfo(7)->Num, 3);
  // 3 + 3,000,000,000 is above the int limit of 2,147,483,647, and narrowing it would give a
  // negative count.
  items->AddItem({.Mstitemsid = 7, .Val = 3'000'000'000U});
  EXPECT_EQ(items->GetItemInfo(7)->Num, std::numeric_limits<int>::max());
}

TEST_F(Models, BalancesRecordTheirLastChangeAndRefuseNegatives) {
  UserModelInfo user;
  user.SetCoin(120);
  user.SetCoin(100);
  user.SetColorStone(3, 4);
  user.SetFreeColorStone(9);
  // The total went from 3 + 4 = 7 to 3 + 9 = 12, a change of 5. The -1 makes this call fail as a
  // whole: the 8 is not taken either, and total and change stay.
  user.SetColorStone(8, -1);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("freeColorStone数がマイナス値です：-1")));
  EXPECT_EQ(user.DiffCoin, -20);
  EXPECT_EQ(user.DiffColorStone, 5);
  EXPECT_EQ(user.TotalColorStone(), 12);
}

TEST_F(Models, AVisitsCoinsAreAddedOnceItsResultComes) {
  const auto model = UserModel::GetModel();
  model->Self()->SetCoin(1000);
  int changes = 0;
  model->OnChange += Unowned([&](UserModel&) { ++changes; });
  // 19 * 2 + 3 * 50 = 188, announced once for moves and kills together.
  model->AddSelfFieldCoins({.Movecnt = 19, .Coinpermove = 2, .Killcnt = 3, .Coinperkill = 50});
  EXPECT_EQ(model->Self()->Coin, 1188);
  EXPECT_EQ(model->Self()->DiffCoin, 188);
  EXPECT_EQ(changes, 1);
  // The product, 1.6e19, fits neither 32 bits nor a signed 64-bit integer, so the sum must be
  // capped before it is narrowed.
  model->AddSelfFieldCoins({.Movecnt = 4'000'000'000u, .Coinpermove = 4'000'000'000u});
  EXPECT_EQ(model->Self()->Coin, std::numeric_limits<int>::max());
}

TEST_F(Models, CellsAnnounceTotalsAndTheLeader) {
  using enum eInfluenceType;
  const auto model = FieldCellModel::GetModel();
  std::vector<std::pair<eInfluenceType, int>> totals;
  std::vector<eInfluenceType> leaders;
  model->OnInfluenceTotalChanged +=
      Unowned([&](eInfluenceType influence, int count) { totals.emplace_back(influence, count); });
  model->OnWinningInfluenceChanged += Unowned([&](eInfluenceType leader) { leaders.push_back(leader); });
  EXPECT_EQ(model->WinningInfluence(), eBLACK);
  model->UpdateCell(0, eRED);
  // A repeated owner, cell 63 and influence 9 announce nothing, while cell 62 counts. An accepted
  // change announces the total of the influence that had the cell, then that of the new one. At
  // one cell each green takes the lead from red, so a tie does not protect the leader.
  model->UpdateCell(0, eRED);
  model->UpdateCell(63, eBLUE);
  model->UpdateCell(1, eInfluenceType{9});
  model->UpdateCell(62, eGREEN);
  EXPECT_THAT(totals, ElementsAre(std::pair(eNULL, 0), std::pair(eRED, 1), std::pair(eNULL, 0), std::pair(eGREEN, 1)));
  EXPECT_THAT(leaders, ElementsAre(eRED, eGREEN));
}

TEST_F(Models, AFreeDrawIsOfferedOnceADay) {
  const auto date = [](DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); };
  const DateTime midnight = DateTime::Now().Date();
  const auto model = GachaModel::GetModel();
  model->UpdateGachaListInfos({
      .GachaList = {{.Id = 1, .PriceType = 1, .FreeDrawCountJson = "[1,5,10]"}, {.Id = 2, .PriceType = 2}},
      .UserGachaDrawTimeList = {{1, 1, date(midnight)},
                                {1, 5, date(midnight - std::chrono::seconds(1))},
                                {9, 10, date(midnight)}},
  });
  EXPECT_EQ(model->LastReceivedGachaList().front()->MstGachaId, 2);
  // Count 1 was drawn today, from midnight on; count 5 was drawn a second earlier and is free
  // again. The draw of 10 on record belongs to gacha 9, so gacha 1 still has its own. Count 3 is
  // not in the free list, gacha 2 has no such list, and 9 was not received.
  for (const auto& [gacha, count, free] :
       {std::tuple(1, 1, false), {1, 5, true}, {1, 10, true}, {1, 3, false}, {2, 1, false}, {9, 1, false}}) {
    EXPECT_EQ(model->CheckFreeDraw(gacha, count), free) << gacha << " x" << count;
  }
}

}  // namespace

}  // namespace fk
