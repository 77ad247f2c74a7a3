#pragma once

#include "net/records/log_json.h"
#include "net/records/records.h"

namespace fk {

// Bytes that are refused pass. What is accepted must encode to bytes that decode to the same record.
template <class Record>
bool DecodesSoundly(ByteView bytes) {
  std::optional<Record> record;
  try {
    record = Decode<Record>(bytes);
  } catch (const DecodeError&) {
  }
  if (!record) return true;
  const Bytes encoded = Encode(*record);
  return Encode(Decode<Record>(encoded).value()) == encoded;
}

// Puts arbitrary bytes through all that reads a server's reply. The fuzzer and the replay of its corpus share it.
inline bool RunFuzzCase(ByteView bytes) {
  return !ToLogJson(bytes).empty() && DecodesSoundly<ResponseParam>(bytes) &&
         DecodesSoundly<ResponseLoginData>(bytes) && DecodesSoundly<ResponseMasterListData>(bytes) &&
         DecodesSoundly<LocalDataParam>(bytes);
}

}  // namespace fk
