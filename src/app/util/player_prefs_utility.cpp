#include "app/util/player_prefs_utility.h"

#include <openssl/evp.h>

namespace fk::PlayerPrefsUtility {
namespace {

// Both directions pad their output with zero bytes, which neither Base64 nor JSON contains.
std::string Recode(int (*codec)(unsigned char*, const unsigned char*, int), const std::string& text) {
  std::vector<unsigned char> output(text.size() * 2 + 5);
  if (codec(output.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) < 0)
    return {};
  return {output.begin(), std::ranges::find(output, 0)};
}

}  // namespace

std::string Serialize(const nlohmann::json& obj) { return Recode(EVP_EncodeBlock, obj.dump()); }

nlohmann::json Deserialize(const std::string& str) { return nlohmann::json::parse(Recode(EVP_DecodeBlock, str)); }

}  // namespace fk::PlayerPrefsUtility
