/*
 * Exercises the MessagePack codecs in two ways. OnClickConvert encodes and decodes a person and a
 * list on the device, while the TestCallApi handlers send an encoded request through Exchange,
 * which compresses it, retries failed attempts and gives the reply to a logging function.
 * DecodePresent sits under both paths and turns a nil record into a DecodeError.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <lz4frame.h>

#include "app/core/logger.h"
#include "app/core/settings.h"
#include "app/util/format.h"
#include "engine/api.h"
#include "engine/net/web_request.h"
#include "net/records/feature/codec_samples.h"
#include "net/records/formatter.h"
#include "net/records/log_json.h"

namespace fk {
namespace {

using namespace codec_samples;

constexpr double kTimeoutSeconds = 10;
constexpr int kAttempts = 3;
constexpr int kClassSize = 20;

std::string ToLz4Frame(const Bytes& bytes) {
  // The string starts at the largest size the frame could need, because the compressor writes into
  // it directly, and is then cut to the size actually written.
  std::string frame(LZ4F_compressFrameBound(bytes.size(), nullptr), '\0');
  frame.resize(LZ4F_compressFrame(frame.data(), frame.size(), bytes.data(), bytes.size(), nullptr));
  return frame;
}

// Decode gives an empty optional for nil. Throwing here lets Exchange treat a nil reply and a
// malformed one in the same catch.
template <class Record>
Record DecodePresent(const Bytes& bytes) {
  std::optional<Record> record = Decode<Record>(bytes);
  if (!record) throw DecodeError("the reply is nil");
  return *record;
}

void LogCreatedUser(const Bytes& reply) {
  // Decoding comes first, so a reply that does not fit the record throws before any of it is
  // logged here.
  const auto user = DecodePresent<ResponseUserCreateParam>(reply);
  Logger::Debug(ToLogJson(reply));
  Logger::Debug(Format("UserId:{0}", user.UserId));
  for (const ResponseMonster& monster : user.Monsters) {
    Logger::Debug(
        Format("monster.Id:{0}, monster.Name:{1}, monster.Level:{2}", monster.Id, monster.Name, monster.Level));
  }
}

void LogClassReply(const Bytes& reply) {
  const auto classMate = DecodePresent<ClassMate>(reply);
  Logger::Debug(Format("num:{0}", classMate.Num));
  for (const Person& person : classMate.People) Logger::Debug(Format("age:{0} name:{1}", person.Age, person.Name));
}

void LogPeople(const ClassMate& classMate) {
  // The ID is just the position in the list, counted from 0; it is not part of the record.
  for (int id = 0; const Person& person : classMate.People) {
    Logger::Debug(Format("ID:{0} Name:{1} Age:{2}", id++, person.Name, person.Age));
  }
}

void TestList() {
  Logger::Debug("------------------List Test---------------------");
  ClassMate classMate{.Num = kClassSize};
  // This makes ages 0 to 19 with the names name0 to name19, so the lists logged before and after
  // the round trip are easy to compare by eye.
  for (int i = 0; i < kClassSize; ++i) classMate.People.Add({.Age = i, .Name = Format("name{0}", i)});
  LogPeople(classMate);
  const Bytes bytes = Encode(classMate);
  Logger::Debug(Format("bytes.Length:{0}", std::ssize(bytes)));
  Logger::Debug(ToLogJson(bytes));
  Logger::Debug("↑シリアライズ前       ↓シリアライズ後");
  LogPeople(DecodePresent<ClassMate>(bytes));
  Logger::Debug("------------------List Test End---------------------");
}

// The path and request are taken by value because the coroutine goes on after the caller's
// temporaries are gone.
Routine Exchange(std::string path, Bytes request, void (*logReply)(const Bytes&)) {
  const WebRequest::Options options{.url = "https://" + Global<Settings>().testHost + kTestServerPath + path,
                                    .body = ToLz4Frame(request),
                                    .timeoutSeconds = kTimeoutSeconds};
  WebResponse response;
  // The same options are sent again after any failure, at once and without a pause. If all three
  // attempts run into the 10 second timeout, the error is logged after about 30 seconds.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::shared_ptr<WebRequest> sent = WebRequest::Send(options);
    // The shared pointer in the coroutine's frame keeps the request alive while it is polled here.
    co_await Until([&] { return sent->IsDone(); });
    response = sent->Response();
    if (response.IsOk()) break;
  }
  if (!response.IsOk()) {
    Logger::Error((response.isTimedOut ? "ハンドリング:" : "WWWErrorException:") + response.error);
    co_return;
  }

  const Bytes reply(response.body.begin(), response.body.end());
  Logger::Debug("API Response => " + response.body);
  // The format applies to each byte, so the bytes 10 and 255 are logged as 0A-FF.
  Logger::Debug(fmt::format("{:02X}", fmt::join(reply, "-")));
  try {
    // The logging functions throw on a reply they cannot decode. Catching that here turns it into
    // a log line instead of letting it escape from the routine.
    logReply(reply);
  } catch (const DecodeError& error) {
    Logger::Error(Format("ハンドリング:{0}", error.what()));
  }
}

}  // namespace

// Tries the MessagePack codecs, on the device and against the test server.
class MsgPackTestScene : public Component {
  FK_TYPE(MsgPackTestScene);

  void OnCreate() override {
    Logger::Init(true);
    // The user creation call goes out as soon as the scene is created; the other call waits for
    // its handler.
    TestCallApi2();
  }

  void TestCallApi() { Dispatcher::Start(this, Exchange("/msgpack1.php", Encode(RequestParam{}), LogClassReply)); }
  void TestCallApi2() {
    Dispatcher::Start(this, Exchange("/user/create", Encode(RequestParam2{"aaaaa", 1}), LogCreatedUser));
  }

  void OnClickConvert() {
    // Spaces around the number are trimmed first. Text that is still no whole number ends the
    // handler before anything is encoded.
    const std::optional<int> age = ToNumber<int>(Trim(m_ageInput->Value()));
    if (!age) return Logger::Warning("The age must be a whole number");
    const Bytes bytes = Encode(Person{.Age = *age, .Name = m_nameInput->Value()});
    Logger::Debug(Format("local bytes.Length:{0}", std::ssize(bytes)));
    const auto person = DecodePresent<Person>(bytes);
    // The name is optional in the record, so a missing one shows as empty. Escaping keeps typed
    // markup from being read as label formatting.
    m_nameLabel->SetText(Label::Escape(person.Name.value_or("")));
    m_ageLabel->SetText(std::to_string(person.Age));
    TestList();
  }

  Ref<TextInput> m_nameInput, m_ageInput;
  Ref<Label> m_nameLabel, m_ageLabel;
};

FK_COMPONENT(MsgPackTestScene, Component) {
  FK_FIELDS(m_nameInput, m_ageInput, m_nameLabel, m_ageLabel);
  FK_HANDLERS(TestCallApi, TestCallApi2, OnClickConvert);
}

}  // namespace fk
