#pragma once

#include "model/model_base.h"
#include "model/record_text.h"
#include "model/row_table.h"
#include "net/records/feature/home.h"

namespace fk {

// One message of the ticker. A time that is not set leaves that end of its period open.
struct TickerModelInfo {
  int Id = 0;
  int Priority = 0;
  std::string Text;
  std::optional<DateTime> StartTime;
  std::optional<DateTime> EndTime;
};

// Every ticker message that has come since the title.
class TickerModel : public ObservableModel<TickerModel> {
 public:
  const RowTable<TickerModelInfo>& GetAllData() const { return m_tickers; }
  void UpdateTickers(const WireList<ResponseTickerData>& records);

 private:
  RowTable<TickerModelInfo> m_tickers;
};

}  // namespace fk
