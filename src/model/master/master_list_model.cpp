/*
 * Brings the master list into the separate master models, either from the server or from the copy
 * on the device. A server reply is saved and then spread over the tables. A saved copy must pass a
 * digest check, decoding and IsUsable before SetMasterData sees it, so a bad copy cannot leave the
 * tables half changed.
 */
#include "model/master/master_list_model.h"

#include "app/core/logger.h"
#include "model/master/banner_master_model.h"
#include "model/master/general_master_model.h"
#include "model/master/growth_master_models.h"
#include "model/master/icon_master_model.h"
#include "model/master/item_master_model.h"
#include "model/master/login_campaign_master_model.h"
#include "model/master/monster_master_model.h"
#include "model/master/text_master_model.h"
#include "model/storage/data_storage.h"
#include "net/cipher/md5_utility.h"
#include "net/client/api_caller.h"
#include "net/client/reply_checks.h"

namespace fk {
namespace {

// The copy ends in the digest of the record before it: damage that still decrypts and decodes gives other tables.
constexpr size_t kDigestLength = 32;

// A view of the same memory without a copy, valid only as long as the bytes are.
std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::optional<ByteView> CheckedRecord(ByteView bytes) {
  // Without this test the subtraction below would wrap around to a huge size for a short copy.
  if (bytes.size() < kDigestLength) return std::nullopt;
  // Of 1000 bytes, the first 968 are the record and the last 32 its digest.
  const ByteView record = bytes.first(bytes.size() - kDigestLength);
  if (AsText(bytes.last(kDigestLength)) != MD5Utility::CalcMd5(AsText(record))) return std::nullopt;
  return record;
}

}  // namespace

void MasterListModel::RequestMasterList(ApiSuccess<ResponseMasterListData> onSuccess) {
  ApiCaller::MasterListAsync(UpdateThenRefresh(onSuccess, [this](const auto& reply) {
    // The result of saving is not consulted: the tables are filled even when it returns false.
    SaveMasterToLocal(reply);
    SetMasterData(reply);
  }));
}

bool MasterListModel::LoadMasterFromLocal() {
  const auto bytes = MasterDataStorage::instance()->Load();
  // Having no copy is not logged as an error, unlike a copy that cannot be used.
  if (!bytes) return false;
  try {
    // The record is a view into `bytes`, which must outlive the decoding.
    const std::optional<ByteView> record = CheckedRecord(*bytes);
    if (const auto data = record ? Decode<ResponseMasterListData>(*record) : std::nullopt; data && IsUsable(*data)) {
      SetMasterData(*data);
      return true;
    }
  } catch (const DecodeError& error) {
    // Goes on to the same error and false as a failed check.
    Logger::Debug(error.what());
  }
  Logger::Error("マスターデータのパースに失敗");
  return false;
}

bool MasterListModel::SaveMasterToLocal(const ResponseMasterListData& data) {
  Bytes bytes = Encode(data);
  // Taken before the digest is appended, since CheckedRecord computes it over the record alone.
  const std::string digest = MD5Utility::CalcMd5(AsText(bytes));
  bytes.insert(bytes.end(), digest.begin(), digest.end());
  return MasterDataStorage::instance()->Save(bytes);
}

void MasterListModel::SetMasterData(const ResponseMasterListData& data) {
  ItemMasterModel::GetModel()->UpdateItems(data.MstItems);
  MonsterMasterModel::GetModel()->UpdateMonsters(data.MstMonsters);
  SkillMasterModel::GetModel()->UpdateSkills(data.MstSkills);
  ExpMasterModel::GetModel()->UpdateExps(data.MstExps);
  GeneralMasterModel::GetModel()->UpdateGenerals(data.MstGenerals);
  ParameterMasterModel::GetModel()->UpdateParameters(data.MstParameters);
  EvolItemMasterModel::GetModel()->UpdateData(data.MstEvolItems);
  // The first GetModel call can build the text model, whose constructor loads the built-in texts;
  // the records come after and override them.
  TextMasterModel::GetModel()->LoadMasterText(data.MstText);
  MonsterIconMasterModel::GetModel()->UpdateIcons(data.MstMonsterIcons);
  ItemIconMasterModel::GetModel()->UpdateIcons(data.MstItemIcons);
  LoginCampaignMasterModel::GetModel()->UpdateLoginCampaigns(data.MstLoginCampaigns);
  LoginCampaignRewardMasterModel::GetModel()->UpdateLoginCampaignRewards(data.MstLoginCampaignRewards);
  BannerMasterModel::GetModel()->UpdateBanners(data.MstBanners);
}

}  // namespace fk
