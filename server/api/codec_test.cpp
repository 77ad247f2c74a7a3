/*
 * Unpacks an LZ4 frame into a record and answers two known paths with a sample record. An LZ4
 * error, an unfinished frame and a record that cannot be decoded all end as the same empty result.
 */
#include "server/api/codec_test.h"

#include <lz4frame.h>

#include <memory>

#include "net/records/feature/codec_samples.h"
#include "net/records/formatter.h"

namespace fk::server {
namespace {

using namespace codec_samples;

// Bounds the unpacked size. A frame that holds more does not finish in the single call below and
// counts as unreadable.
constexpr size_t kLargestRecord = 4096;

template <class Record>
std::optional<Record> ReadFrame(std::string_view frame) {
  LZ4F_dctx* context = nullptr;
  if (LZ4F_isError(LZ4F_createDecompressionContext(&context, LZ4F_VERSION))) return std::nullopt;
  // Frees the context on every way out, also when Decode throws.
  const std::unique_ptr<LZ4F_dctx, decltype(&LZ4F_freeDecompressionContext)> owner(context,
                                                                                   LZ4F_freeDecompressionContext);
  Bytes bytes(kLargestRecord);
  size_t written = bytes.size(), read = frame.size();
  // Zero means that the frame is complete; other values are an error or a hint that more input is
  // expected. `written` goes in as the room available and comes out as the bytes produced.
  const bool isWhole = LZ4F_decompress(context, bytes.data(), &written, frame.data(), &read, nullptr) == 0;
  try {
    return isWhole ? Decode<Record>(ByteView(bytes).first(written)) : std::nullopt;
  } catch (const DecodeError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<Bytes> AnswerCodecTest(std::string_view path, std::string_view body) {
  if (path == "/user/create") {
    const auto request = ReadFrame<RequestParam2>(body);
    if (!request) return std::nullopt;
    ResponseUserCreateParam user{.UserId = 1};
    user.Monsters.Add({.Id = request->InfluenceId, .Level = 1, .Name = request->NickName.value_or("") + "'s pet"});
    return Encode(user);
  }
  // The request only has to be readable; its values do not affect the reply.
  if (path == "/msgpack1.php" && ReadFrame<RequestParam>(body)) {
    ClassMate classMate{.Num = 2};
    classMate.People.Add({.Age = 11, .Name = "Robin"});
    classMate.People.Add({.Age = 12, .Name = "Kit"});
    return Encode(classMate);
  }
  return std::nullopt;
}

}  // namespace fk::server
