/*
 * Fills the banner table, replacing the row of each record's id. Links are completed while
 * loading, so that readers of DetailUrl need not do it.
 */
#include "model/master/banner_master_model.h"

#include "net/client/connection_info.h"

namespace fk {

std::string BannerData::CreateUrl(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://") ? url : ConnectionInfo::CreateWebviewUrl(url);
}

void BannerMasterModel::UpdateBanners(const WireList<ResponseMstBannerData>& records) {
  for (const auto& record : records) {
    *m_rows.Obtain(record.Id) = {record.Id,
                                 record.Priority,
                                 record.SpriteName.value_or(""),
                                 BannerData::CreateUrl(record.DetailPathOrUrl.value_or("")),
                                 DateOf(record.StartTime),
                                 DateOf(record.EndTime)};
  }
}

}  // namespace fk
