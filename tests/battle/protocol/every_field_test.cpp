#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <fstream>
#include <set>

#include "battle/protocol/message_codec.h"
#include "battle/protocol/message_fields.h"

// Every field that the schema declares must survive the plain records, both ways. What the schema declares is read
// from the descriptor set that protoc writes at build time, so the check does not rest on what was generated from it.
namespace fk {
namespace {

using google::protobuf::internal::WireFormatLite;

// Numbers of descriptor.proto, the schema of descriptor sets.
constexpr int kSetFile = 1, kFileMessage = 4, kMessageName = 1, kMessageField = 2;
constexpr int kFieldName = 1, kFieldNumber = 3, kFieldLabel = 4, kFieldType = 5, kFieldTypeName = 6;
constexpr uint64_t kRepeated = 3;
enum FieldType { kUint64 = 4, kBool = 8, kString = 9, kMessage = 11, kBytes = 12, kEnum = 14 };

struct SchemaField {
  std::string name;
  int number = 0;
  uint64_t type = 0;
  bool repeated = false;
  std::string typeName;  // of a message, without its package
};
using Schema = std::map<std::string, std::vector<SchemaField>>;

// Calls visit(number, varint, bytes) for each varint and each length-delimited field of a serialised message.
void ForEachField(std::string_view message, auto visit) {
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(message.data()),
                                               static_cast<int>(message.size()));
  while (const uint32_t tag = input.ReadTag()) {
    const int number = WireFormatLite::GetTagFieldNumber(tag);
    uint64_t varint = 0;
    uint32_t length = 0;
    std::string bytes;
    if (WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_VARINT) {
      ASSERT_TRUE(input.ReadVarint64(&varint));
    } else if (WireFormatLite::GetTagWireType(tag) == WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
      ASSERT_TRUE(input.ReadVarint32(&length) && input.ReadString(&bytes, static_cast<int>(length)));
    } else {
      ASSERT_TRUE(WireFormatLite::SkipField(&input, tag));
      continue;
    }
    visit(number, varint, bytes);
  }
}

Schema ReadSchema(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string set{std::istreambuf_iterator<char>(file), {}};
  Schema schema;
  const auto readField = [](std::string_view bytes) {
    SchemaField field;
    ForEachField(bytes, [&](int number, uint64_t varint, const std::string& text) {
      if (number == kFieldName) field.name = text;
      if (number == kFieldNumber) field.number = static_cast<int>(varint);
      if (number == kFieldLabel) field.repeated = varint == kRepeated;
      if (number == kFieldType) field.type = varint;
      if (number == kFieldTypeName) field.typeName = text.substr(text.rfind('.') + 1);
    });
    return field;
  };
  const auto readMessage = [&](std::string_view bytes) {
    std::string name;
    std::vector<SchemaField> fields;
    ForEachField(bytes, [&](int number, uint64_t, const std::string& text) {
      if (number == kMessageName) name = text;
      if (number == kMessageField) fields.push_back(readField(text));
    });
    std::ranges::sort(fields, {}, &SchemaField::number);
    schema[name] = fields;
  };
  ForEachField(set, [&](int number, uint64_t, const std::string& fileBytes) {
    if (number != kSetFile) return;
    ForEachField(fileBytes, [&](int inFile, uint64_t, const std::string& text) {
      if (inFile == kFileMessage) readMessage(text);
    });
  });
  return schema;
}

void Varint(std::string& out, uint64_t value) {
  for (; value > 0x7f; value >>= 7) out += static_cast<char>((value & 0x7f) | 0x80);
  out += static_cast<char>(value);
}

void Delimited(std::string& out, int number, std::string_view bytes) {
  Varint(out, WireFormatLite::MakeTag(number, WireFormatLite::WIRETYPE_LENGTH_DELIMITED));
  Varint(out, bytes.size());
  out += bytes;
}

// A message with every field set, two entries in every list, as protoc would write it. Every value differs from the
// others and from zero, yet is one that the codec keeps: a cell within the block, an influence that exists, a uint64
// beyond 32 bits.
std::string EveryField(const Schema& schema, const std::string& message, uint64_t& next) {
  std::string out;
  for (const SchemaField& field : schema.at(message)) {
    std::vector<uint64_t> numbers;
    for (int entry = 0; entry < (field.repeated ? 2 : 1); ++entry) {
      switch (field.type) {
        case kMessage: Delimited(out, field.number, EveryField(schema, field.typeName, next)); break;
        case kString: Delimited(out, field.number, fmt::format("text {}", next++)); break;
        case kBytes:
          Delimited(out, field.number, std::string(1, static_cast<char>(next++ % (kBlockCells - 1) + 1)));
          break;
        case kBool:
        case kEnum: numbers.push_back(1); break;
        case kUint64: numbers.push_back((next++) << 40); break;
        default: numbers.push_back(next++);
      }
    }
    if (numbers.empty()) continue;
    std::string values;
    for (uint64_t number : numbers) Varint(values, number);
    if (field.repeated) {
      Delimited(out, field.number, values);
    } else {
      Varint(out, WireFormatLite::MakeTag(field.number, WireFormatLite::WIRETYPE_VARINT));
      out += values;
    }
  }
  return out;
}

// Each value of a serialised message as "path = value", with the fields of a nested message under its name.
void Describe(const Schema& schema, const std::string& message, std::string_view bytes, const std::string& path,
              std::vector<std::string>& lines) {
  ForEachField(bytes, [&](int number, uint64_t varint, const std::string& text) {
    const std::vector<SchemaField>& fields = schema.at(message);
    const auto field = std::ranges::find(fields, number, &SchemaField::number);
    const std::string name = path + (field == fields.end() ? std::to_string(number) : field->name);
    if (field != fields.end() && field->type == kMessage) {
      Describe(schema, field->typeName, text, name + ".", lines);
    } else if (text.empty()) {
      lines.push_back(fmt::format("{} = {}", name, varint));
    } else {
      lines.push_back(fmt::format("{} = [{}]", name, fmt::join(std::vector<int>(text.begin(), text.end()), " ")));
    }
  });
}

std::vector<std::string> Lost(const Schema& schema, const std::string& message, std::string_view sent,
                              std::string_view received) {
  std::vector<std::string> before, after, lost;
  Describe(schema, message, sent, "", before);
  Describe(schema, message, received, "", after);
  std::ranges::sort(before);
  std::ranges::sort(after);
  std::ranges::set_difference(before, after, std::back_inserter(lost));
  return lost;
}

template <class Message>
void ExpectEveryFieldBack(const Schema& schema, const std::string& name) {
  SCOPED_TRACE(name);
  uint64_t next = 1;
  const std::string sent = EveryField(schema, name, next);
  const std::optional<Message> received = DecodeMessage<Message>(sent);
  ASSERT_TRUE(received);
  const std::string resent = EncodeMessage(*received);
  ASSERT_THAT(Lost(schema, name, sent, resent), testing::IsEmpty()) << "lost or changed on the way";
  EXPECT_EQ(resent, sent);
}

// A message and every message that it holds, at any depth.
void Cover(const Schema& schema, const std::string& message, std::set<std::string>& covered) {
  if (!covered.insert(message).second) return;
  for (const SchemaField& field : schema.at(message)) {
    if (field.type == kMessage) Cover(schema, field.typeName, covered);
  }
}

TEST(MessageCodec, CarriesEveryFieldOfEveryMessageBothWays) {
  const Schema schema = ReadSchema(FIELDKIN_MESSAGE_SCHEMA);
  ASSERT_TRUE(schema.contains("MonsterInfo"));
  std::set<std::string> covered;
#define EXPECT_EVERY_FIELD_BACK(Message)           \
  ExpectEveryFieldBack<Message>(schema, #Message); \
  Cover(schema, #Message, covered);
  FK_PAYLOAD_MESSAGES(EXPECT_EVERY_FIELD_BACK)
#undef EXPECT_EVERY_FIELD_BACK

  // A message that the codec does not carry was covered by nothing above, and no record can hold it. The schema
  // declares one such message for later use; every other one must have been covered.
  const std::set<std::string> carriedByNothing = {"ItemInfo"};
  std::vector<std::string> uncovered, wronglyListed;
  for (const auto& [message, fields] : schema) {
    if (!covered.contains(message) && !carriedByNothing.contains(message)) uncovered.push_back(message);
  }
  for (const std::string& message : carriedByNothing) {
    if (!schema.contains(message) || covered.contains(message)) wronglyListed.push_back(message);
  }
  EXPECT_THAT(uncovered, testing::IsEmpty()) << "declared in the schema, yet carried by no payload type";
  EXPECT_THAT(wronglyListed, testing::IsEmpty()) << "carried after all, or no longer declared";
}

}  // namespace
}  // namespace fk
