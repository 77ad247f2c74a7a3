// Writes the battle messages of the schema as the client's plain records: enums.h, messages.h, and message_fields.h,
// which maps each record to its protocol-buffers message for the codec. It reads the descriptor set that protoc writes
// with --include_source_info, so that the schema's comments stay with the records.
//   fieldkin-messages DESCRIPTOR_SET OUT_DIR
#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fk {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

// The enumeration of the payload types. A value whose comment is the name of a message carries that message.
constexpr std::string_view kPayloadTypes = "ePayLoadType";

// Every kind of blank, in UTF-8: those of ASCII, and those of Unicode that a comment pasted from elsewhere may bring.
constexpr std::string_view kBlanks[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                        "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                        "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                        "\u2029", "\u202f", "\u205f", "\u3000"};

// The length of the blank that the text begins with, or 0.
size_t BlankAtStart(std::string_view text) {
  for (std::string_view blank : kBlanks) {
    if (text.starts_with(blank)) return blank.size();
  }
  return 0;
}

size_t BlankAtEnd(std::string_view text) {
  for (std::string_view blank : kBlanks) {
    if (text.ends_with(blank)) return blank.size();
  }
  return 0;
}

std::string Trimmed(std::string_view text) {
  while (const size_t blank = BlankAtStart(text)) text.remove_prefix(blank);
  while (const size_t blank = BlankAtEnd(text)) text.remove_suffix(blank);
  return std::string(text);
}

bool HasBlank(std::string_view text) {
  for (; !text.empty(); text.remove_prefix(1)) {
    if (BlankAtStart(text)) return true;
  }
  return false;
}

// The text as a refusal shows it: what is not a printable character of ASCII becomes an escape, so that nothing in it
// is invisible or moves the terminal's cursor.
std::string Visible(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    switch (c) {
      case '\t': shown += "\\t"; break;
      case '\n': shown += "\\n"; break;
      case '\r': shown += "\\r"; break;
      case '\\': shown += "\\\\"; break;
      default:
        if (c > ' ' && c < '\x7f')
          shown += c;
        else
          shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    }
  }
  return shown;
}

// The schema's comment above an element, as C++ comment lines.
std::string Comment(const auto& element, std::string_view indent = "") {
  pb::SourceLocation location;
  if (!element.GetSourceLocation(&location)) return {};
  std::string lines;
  std::istringstream comment(location.leading_comments);
  for (std::string line; std::getline(comment, line);) lines += fmt::format("{}//{}\n", indent, line);
  return lines;
}

std::string TrailingComment(const auto& element) {
  pb::SourceLocation location;
  return element.GetSourceLocation(&location) ? Trimmed(location.trailing_comments) : std::string();
}

// The generated accessors capitalise only the first letter, and so do the records.
std::string MemberName(const Field& field) {
  std::string name = field.name();
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string ElementType(const Field& field) {
  switch (field.type()) {
    case Field::TYPE_BOOL: return "bool";
    case Field::TYPE_UINT32: return "uint32_t";
    case Field::TYPE_UINT64: return "uint64_t";
    case Field::TYPE_STRING: return "std::string";
    case Field::TYPE_BYTES: return "CellId";  // Every bytes field of the schema holds one cell.
    case Field::TYPE_ENUM: return field.enum_type()->name();
    case Field::TYPE_MESSAGE: return field.message_type()->name();
    default: throw std::runtime_error(fmt::format("{}: no record type for {}", field.full_name(), field.type_name()));
  }
}

std::string Member(const Field& field) {
  // A plain record knows no presence beyond a message's, nor a choice between fields.
  if (field.containing_oneof()) throw std::runtime_error(fmt::format("{}: records have no oneof", field.full_name()));
  const std::string type = ElementType(field);
  const std::string name = MemberName(field);
  if (field.is_repeated()) return fmt::format("std::vector<{}> {};", type, name);
  switch (field.type()) {
    case Field::TYPE_BOOL: return fmt::format("{} {} = false;", type, name);
    case Field::TYPE_ENUM: return fmt::format("{} {}{{}};", type, name);
    case Field::TYPE_STRING:
    case Field::TYPE_MESSAGE: return fmt::format("{} {};", type, name);
    default: return fmt::format("{} {} = 0;", type, name);
  }
}

// A cell, a list or a message is read and written through the codec's own overloads; a plain value through its
// accessor and setter.
bool IsNested(const Field& field) {
  return field.is_repeated() || field.type() == Field::TYPE_BYTES || field.type() == Field::TYPE_MESSAGE;
}

// Where an element stands in the schema, as FILE:LINE.
std::string Where(const pb::EnumValueDescriptor& element) {
  pb::SourceLocation location;
  if (!element.GetSourceLocation(&location)) return element.file()->name();
  return fmt::format("{}:{}", element.file()->name(), location.start_line + 1);
}

// Every message that a payload type carries, with that type, in the order of the payload types. A comment of one word
// names the message; one of several words says that the type carries none of its own. A name that is no message is a
// slip, and would leave that message out of the codec without a word, so the schema is refused.
std::vector<std::pair<std::string, std::string>> PayloadTypes(const pb::FileDescriptor& schema) {
  const pb::EnumDescriptor* types = schema.FindEnumTypeByName(std::string(kPayloadTypes));
  if (!types) throw std::runtime_error(fmt::format("{} declares no {}", schema.name(), kPayloadTypes));
  std::vector<std::pair<std::string, std::string>> carried;
  std::set<std::string> messages;
  for (int i = 0; i < types->value_count(); ++i) {
    const pb::EnumValueDescriptor& type = *types->value(i);
    std::string message = TrailingComment(type);
    if (message.empty()) {
      throw std::runtime_error(
          fmt::format("{}: {} has no comment that says what it carries", Where(type), type.name()));
    }
    if (HasBlank(message)) continue;
    if (!schema.FindMessageTypeByName(message)) {
      throw std::runtime_error(fmt::format("{}: {} carries {}, which is no message of the schema", Where(type),
                                           type.name(), Visible(message)));
    }
    if (!messages.insert(message).second) {
      throw std::runtime_error(fmt::format("{}: {} names {} a second time", Where(type), type.name(), message));
    }
    carried.emplace_back(std::move(message), type.name());
  }
  return carried;
}

// The messages in the order of the schema, each after the messages that it holds.
std::vector<const pb::Descriptor*> DeclarationOrder(const pb::FileDescriptor& schema) {
  std::vector<const pb::Descriptor*> order;
  std::set<const pb::Descriptor*> seen;
  const std::function<void(const pb::Descriptor*)> visit = [&](const pb::Descriptor* message) {
    if (!seen.insert(message).second) return;
    if (message->nested_type_count() || message->enum_type_count()) {
      throw std::runtime_error(fmt::format("{}: records are declared at the top of the schema", message->full_name()));
    }
    for (int i = 0; i < message->field_count(); ++i) {
      if (const pb::Descriptor* held = message->field(i)->message_type()) visit(held);
    }
    order.push_back(message);
  };
  for (int i = 0; i < schema.message_type_count(); ++i) visit(schema.message_type(i));
  return order;
}

std::string Header(const pb::FileDescriptor& schema, std::string_view includes) {
  return fmt::format(
      "// Written by fieldkin-messages from {}, at each build. Change the schema, not this file.\n"
      "#pragma once\n\n{}{}",
      schema.name(), includes, includes.empty() ? "" : "\n");
}

std::string Enums(const pb::FileDescriptor& schema) {
  std::string out = Header(schema, "");
  out += fmt::format("// The enumerations of {}.\nnamespace fk {{\n", schema.name());
  for (int i = 0; i < schema.enum_type_count(); ++i) {
    const pb::EnumDescriptor& type = *schema.enum_type(i);
    out += fmt::format("\n{}enum class {} {{\n", Comment(type), type.name());
    for (int j = 0; j < type.value_count(); ++j) {
      const pb::EnumValueDescriptor& value = *type.value(j);
      const std::string comment = TrailingComment(value);
      out += fmt::format("  {} = {},{}\n", value.name(), value.number(), comment.empty() ? "" : "  // " + comment);
    }
    out += "};\n";
  }
  return out + "\n}  // namespace fk\n";
}

std::string Messages(const pb::FileDescriptor& schema) {
  const auto carried = PayloadTypes(schema);
  const std::map<std::string, std::string> payloadTypes(carried.begin(), carried.end());
  std::string out = Header(schema,
                           "#include <cstdint>\n#include <string>\n#include <vector>\n\n"
                           "#include \"battle/protocol/cell_id.h\"\n#include \"battle/protocol/enums.h\"\n");
  out += fmt::format(
      "// The messages of {} as plain records, so that only the codec needs the protocol-buffers runtime.\n"
      "namespace fk {{\n",
      schema.name());
  for (const pb::Descriptor* message : DeclarationOrder(schema)) {
    out += fmt::format("\n{}struct {} {{\n", Comment(*message), message->name());
    if (const auto type = payloadTypes.find(message->name()); type != payloadTypes.end()) {
      out += fmt::format("  static constexpr auto kPayloadType = {}::{};\n", kPayloadTypes, type->second);
    }
    for (int i = 0; i < message->field_count(); ++i) {
      const Field& field = *message->field(i);
      out += fmt::format("{}  {}\n", Comment(field, "  "), Member(field));
    }
    out += "};\n";
  }
  return out + "\n}  // namespace fk\n";
}

std::string MessageFields(const pb::FileDescriptor& schema) {
  std::string out = Header(schema, "#include <concepts>\n\n#include \"battle/protocol/messages.h\"\n");
  out += R"(// Which field of a plain record is which field of its wire message. One list serves reading and writing.
namespace fk::message_fields {

template <class T, class Record>
concept Is = std::same_as<const T, const Record>;

#define VALUE(Plain, field) io.Value(plain.Plain, wire.field(), [&](auto value) { wire.set_##field(value); })
#define NESTED(Plain, field) io.Nested(plain.Plain, *wire.mutable_##field())
)";
  for (const pb::Descriptor* message : DeclarationOrder(schema)) {
    out += fmt::format("\nvoid Map(auto& io, Is<{}> auto& plain, auto& wire) {{\n", message->name());
    for (int i = 0; i < message->field_count(); ++i) {
      const Field& field = *message->field(i);
      out += fmt::format("  {}({}, {});\n", IsNested(field) ? "NESTED" : "VALUE", MemberName(field), field.name());
    }
    out += "}\n";
  }
  out += "\n#undef VALUE\n#undef NESTED\n\n}  // namespace fk::message_fields\n";

  out += "\n// Calls X with every message that a payload type carries, so that the codec covers each of them.\n";
  out += "#define FK_PAYLOAD_MESSAGES(X)";
  for (const auto& [message, type] : PayloadTypes(schema)) out += fmt::format(" \\\n  X({})", message);
  return out + "\n";
}

// Leaves a file that already says the same alone, so that what includes it is not compiled again for nothing.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ifstream before(path, std::ios::binary);
  if (std::string{std::istreambuf_iterator<char>(before), {}} == text) return;
  before.close();
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file.flush()) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

int Run(const std::filesystem::path& descriptorSet, const std::filesystem::path& outDir) {
  pb::FileDescriptorSet set;
  std::ifstream input(descriptorSet, std::ios::binary);
  if (!set.ParseFromIstream(&input) || set.file_size() != 1) {
    throw std::runtime_error(fmt::format("{} is not the descriptor set of one schema", descriptorSet.string()));
  }
  pb::DescriptorPool pool;
  const pb::FileDescriptor* schema = pool.BuildFile(set.file(0));
  if (!schema) throw std::runtime_error(fmt::format("{} does not describe a sound schema", descriptorSet.string()));
  // All or nothing: a schema that is refused leaves no header behind.
  const std::string enums = Enums(*schema), messages = Messages(*schema), fields = MessageFields(*schema);
  std::filesystem::create_directories(outDir);
  Write(outDir / "enums.h", enums);
  Write(outDir / "messages.h", messages);
  Write(outDir / "message_fields.h", fields);
  return 0;
}

}  // namespace
}  // namespace fk

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fieldkin-messages DESCRIPTOR_SET OUT_DIR\n";
    return 2;
  }
  try {
    return fk::Run(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "fieldkin-messages: " << error.what() << "\n";
    return 1;
  }
}
