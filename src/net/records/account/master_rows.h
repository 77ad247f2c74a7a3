#pragma once

#include "net/records/wire_types.h"

namespace fk {

// One monster species. The id lists and the skill id travel as text.
struct ResponseMstMonsterData {
  int MonsterId = 0;
  int SortId = 0;
  WireText BaseIdsJson;
  WireText Name;
  int Attribute = 0;
  int Type = 0;
  WireText MstSkillId;
  int MstExpsId = 0;
  WireText EvolIdsJson;
  int MstEvolItemsId = 0;
  int MstParametersId = 0;
  int Strong = 0;
  int MaxLevel = 0;
  int AutoRecoveryInterval = 0;
  WireText RigPath;
  WireText RigModel;
  WireText AiSettings;
  WireText IconName;
  int MstMonsterIconsId = 0;
  int PowerUpTimeType = 0;
  int SellPrice = 0;
  int BaseExp = 0;

  static void Keys(auto& self, auto&& key) {
    key("id", self.MonsterId);
    key("sort_id", self.SortId);
    key("base_ids", self.BaseIdsJson);
    key("name", self.Name);
    key("element", self.Attribute);
    key("type", self.Type);
    key("mst_skills_id", self.MstSkillId);
    key("mst_exps_id", self.MstExpsId);
    key("evol_ids", self.EvolIdsJson);
    key("mst_evol_items_id", self.MstEvolItemsId);
    key("mst_parameters_id", self.MstParametersId);
    key("strong", self.Strong);
    key("max_lev", self.MaxLevel);
    key("auto_recovery_interval", self.AutoRecoveryInterval);
    key("spine_path", self.RigPath);
    key("spine_model", self.RigModel);
    key("ai_settings", self.AiSettings);
    key("icon", self.IconName);
    key("mst_monster_icons_id", self.MstMonsterIconsId);
    key("power_up_time_type", self.PowerUpTimeType);
    key("sell_price", self.SellPrice);
    key("base_exp", self.BaseExp);
  }
};

// The stats at one level of a parameter table.
struct ResponseMstParameterData {
  int Id = 0;
  int Level = 0;
  int Hp = 0;
  int Attack = 0;
  int Defense = 0;
  int Ap = 0;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("lev", self.Level);
    key("hp", self.Hp);
    key("atk", self.Attack);
    key("def", self.Defense);
    key("ap", self.Ap);
  }
};

// The total experience and the combine price at one level of an experience table.
struct ResponseMstExpData {
  int Id = 0;
  int Level = 0;
  int Exp = 0;
  int UseCoin = 0;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("lev", self.Level);
    key("exp", self.Exp);
    key("use_coin", self.UseCoin);
  }
};

// One skill.
struct ResponseMstSkillData {
  int Id = 0;
  WireText Name;
  WireText Description;
  int EffectType = 0;
  int StrengthLevel = 0;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("name", self.Name);
    key("description", self.Description);
    key("effect_type", self.EffectType);
    key("strength_level", self.StrengthLevel);
  }
};

// One material of an evolution's group of materials.
struct ResponseMstEvolItemData {
  int Id = 0;
  int Type = 0;
  int ItemId = 0;
  int Num = 0;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("type", self.Type);
    key("item_id", self.ItemId);
    key("num", self.Num);
  }
};

// One kind of item.
struct ResponseMstItemData {
  int Id = 0;
  int Type = 0;
  WireText Name;
  WireText Detail;
  int Val = 0;
  int LimitNum = 0;
  int MstItemIconsId = 0;
  int SellPrice = 0;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("type", self.Type);
    key("name", self.Name);
    key("detail", self.Detail);
    key("val", self.Val);
    key("limit_num", self.LimitNum);
    key("mst_item_icons_id", self.MstItemIconsId);
    key("sell_price", self.SellPrice);
  }
};

// Where the sprite of a monster or item icon is found.
struct ResponseMstIconData {
  int Id = 0;
  WireText AssetBundleName;
  WireText AssetName;
  WireText SpriteName;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("asset_bundle_name", self.AssetBundleName);
    key("asset_name", self.AssetName);
    key("sprite_name", self.SpriteName);
  }
};

// One screen text, which replaces the built-in text of the same category and key.
struct ResponseMstTextData {
  int Category = 0;
  int Key = 0;
  WireText Text;

  static void Keys(auto& self, auto&& key) {
    key("category", self.Category);
    key("key", self.Key);
    key("text", self.Text);
  }
};

// One tunable number.
struct ResponseMstGeneralData {
  WireText Code;
  WireText Key;
  int Val = 0;

  static void Keys(auto& self, auto&& key) {
    key("code", self.Code);
    key("key", self.Key);
    key("val", self.Val);
  }
};

// One login campaign.
struct ResponseMstLoginCampaignData {
  int Id = 0;
  int Type = 0;
  WireText Title;
  WireText Detail;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("type", self.Type);
    key("title", self.Title);
    key("detail", self.Detail);
  }
};

// The reward of a campaign's day, counted from 0.
struct ResponseMstLoginCampaignRewardData {
  int MstLoginCampaignsId = 0;
  int Counter = 0;
  int RewardType = 0;
  int RewardId = 0;
  int RewardNum = 0;

  static void Keys(auto& self, auto&& key) {
    key("mst_login_campaigns_id", self.MstLoginCampaignsId);
    key("counter", self.Counter);
    key("type", self.RewardType);
    key("reward_id", self.RewardId);
    key("reward_num", self.RewardNum);
  }
};

// One banner, with the page that it opens and its period.
struct ResponseMstBannerData {
  int Id = 0;
  WireText SpriteName;
  WireText DetailPathOrUrl;
  int Priority = 0;
  WireText StartTime;
  WireText EndTime;

  static void Keys(auto& self, auto&& key) {
    key("id", self.Id);
    key("sprite_name", self.SpriteName);
    key("detail_url", self.DetailPathOrUrl);
    key("priority", self.Priority);
    key("start_time", self.StartTime);
    key("end_time", self.EndTime);
  }
};

}  // namespace fk
