#pragma once

#include "model/model_base.h"
#include "model/record_text.h"
#include "model/row_table.h"
#include "net/records/account/master_rows.h"

namespace fk {

// One banner. A time that is not set leaves that end of its period open.
struct BannerData {
  int Id = 0;
  int Priority = 0;
  std::string SpriteName;
  std::string DetailUrl;
  std::optional<DateTime> StartTime;
  std::optional<DateTime> EndTime;

  // A full address stays as it is; anything else is a path on the host of the game's web pages.
  static std::string CreateUrl(const std::string& url);
};

// The banners by id.
class BannerMasterModel : public Model<BannerMasterModel> {
 public:
  void UpdateBanners(const WireList<ResponseMstBannerData>& records);
  std::shared_ptr<BannerData> GetData(int id) const { return m_rows.Find(id); }
  const RowTable<BannerData>& GetAllData() const { return m_rows; }

 private:
  RowTable<BannerData> m_rows;
};

}  // namespace fk
