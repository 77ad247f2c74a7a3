/*
 * Walks one MessagePack value and writes it out as JSON text along the way. ToLogJson starts
 * AppendValue at level 0, which reads one token and, for arrays and maps, handles the elements one
 * level deeper, through AppendEntry for map entries. They share one output string and one reader,
 * so each call must consume exactly the value that it writes.
 */
#include "net/records/log_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>

#include "net/records/formatter.h"
#include "net/records/wire_reader.h"

namespace fk {
namespace {

using Kind = WireReader::Kind;

constexpr int kDeepestLevel = 16;
constexpr std::array<std::string_view, 6> kSecretKeys = {"session",           "key",       "iv",
                                                         "takeover_password", "user_code", "login_code"};

void AppendQuoted(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    if (static_cast<unsigned char>(c) < ' ') {
      json += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      json += c;
    }
  }
  json += '"';
}

void AppendValue(std::string& json, WireReader& in, int level);

void AppendEntry(std::string& json, WireReader& in, int level) {
  // Both checks read from copies of the reader, so the key is still there for AppendValue to
  // print. A key that is not a string is never secret.
  const bool secret = in.AtString() && std::ranges::count(kSecretKeys, WireReader(in).String()) > 0;
  AppendValue(json, in, level);
  json += ':';
  if (!secret) return AppendValue(json, in, level);
  in.Skip();
  json += R"("***")";
}

void AppendValue(std::string& json, WireReader& in, int level) {
  // The value is cut but still consumed, or the caller's loop would take its insides for the next
  // elements.
  if (level > kDeepestLevel) {
    in.Skip();
    json += R"("...")";
    return;
  }
  const WireReader::Token token = in.Next();
  switch (token.kind) {
    case Kind::Nil: json += "null"; break;
    case Kind::Bool: json += token.number ? "true" : "false"; break;
    case Kind::Int: json += fmt::to_string(static_cast<std::int64_t>(token.number)); break;
    case Kind::Uint: json += fmt::to_string(token.number); break;
    case Kind::Float: json += fmt::to_string(std::bit_cast<float>(static_cast<std::uint32_t>(token.number))); break;
    case Kind::Double: json += fmt::to_string(std::bit_cast<double>(token.number)); break;
    case Kind::String: AppendQuoted(json, token.Text()); break;
    case Kind::Binary:
    case Kind::Extension: json += fmt::format(R"("<{} bytes>")", token.payload.size()); break;
    case Kind::Array:
    case Kind::Map: {
      const bool isMap = token.kind == Kind::Map;
      json += isMap ? '{' : '[';
      for (std::uint64_t index = 0; index < token.number; ++index) {
        if (index > 0) json += ',';
        isMap ? AppendEntry(json, in, level + 1) : AppendValue(json, in, level + 1);
      }
      json += isMap ? '}' : ']';
    }
  }
}

}  // namespace

std::string ToLogJson(ByteView bytes) {
  std::string json;
  WireReader in(bytes);
  try {
    AppendValue(json, in, 0);
  } catch (const DecodeError& error) {
    // What was written before the error stays, with its brackets left open, and the message
    // follows it.
    json += fmt::format("<{}>", error.what());
  }
  return json;
}

}  // namespace fk
