/*
 * Bundles the rows of master_rows.h into one reply record, with a list for each table. Keys pairs
 * each list with its wire key and then adds the keys of the base reply. A new table needs a
 * member, a line in Keys and a codec for its row type.
 */
#pragma once

#include "net/records/account/envelopes.h"
#include "net/records/account/master_rows.h"

namespace fk {

// All master data, as downloaded and as cached on the device.
struct ResponseMasterListData : ResponseDataBase {
  WireList<ResponseMstItemData> MstItems;
  WireList<ResponseMstLoginCampaignData> MstLoginCampaigns;
  WireList<ResponseMstMonsterData> MstMonsters;
  WireList<ResponseMstSkillData> MstSkills;
  WireList<ResponseMstExpData> MstExps;
  WireList<ResponseMstGeneralData> MstGenerals;
  WireList<ResponseMstParameterData> MstParameters;
  // IsUsable accepts a reply in which this list is nil, so readers must allow for that. The same
  // holds for MstLoginCampaignRewards.
  WireList<ResponseMstEvolItemData> MstEvolItems;
  WireList<ResponseMstTextData> MstText;
  WireList<ResponseMstIconData> MstMonsterIcons;
  WireList<ResponseMstIconData> MstItemIcons;
  WireList<ResponseMstLoginCampaignRewardData> MstLoginCampaignRewards;
  WireList<ResponseMstBannerData> MstBanners;

  static void Keys(auto& self, auto&& key) {
    key("mst_items", self.MstItems);
    key("mst_login_campaigns", self.MstLoginCampaigns);
    key("mst_monsters", self.MstMonsters);
    key("mst_skills", self.MstSkills);
    key("mst_exps", self.MstExps);
    key("mst_generals", self.MstGenerals);
    key("mst_parameters", self.MstParameters);
    key("mst_evol_items", self.MstEvolItems);
    // The wire key differs from the member's name, so it cannot be derived from it.
    key("mst_client_texts", self.MstText);
    key("mst_monster_icons", self.MstMonsterIcons);
    key("mst_item_icons", self.MstItemIcons);
    key("mst_login_campaign_rewards", self.MstLoginCampaignRewards);
    key("mst_banners", self.MstBanners);
    // The qualified name is needed because this Keys hides the one in the base.
    ResponseDataBase::Keys(self, key);
  }
};

}  // namespace fk
