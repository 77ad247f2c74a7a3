/*
 * Adds each message or overwrites the one with the same id; nothing here removes a message.
 */
#include "model/home/ticker_model.h"

namespace fk {

void TickerModel::UpdateTickers(const WireList<ResponseTickerData>& records) {
  for (const auto& record : records) {
    *m_tickers.Obtain(record.Id) = {record.Id, record.Priority, record.Text.value_or(""), DateOf(record.StartTime),
                                    DateOf(record.EndTime)};
  }
}

}  // namespace fk
