/*
 * Handles addresses purely as text: it resolves references with curl's URL parser, encodes stray
 * bytes and splits off fragments. Failure shows as an empty result and not as an exception.
 */
#include "engine/web/web_address.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>

#include "engine/core/strings.h"

namespace fk::WebAddress {

std::string Resolve(const std::string& base, std::string_view reference) {
  const std::string relative(Trim(reference));
  // Such a reference stays on the same page: "#two" on "page#one" gives "page#two". It never
  // reaches curl, so the base is not checked.
  if (relative.empty() || relative.starts_with('#')) return std::string(WithoutFragment(base)) + relative;

  constexpr unsigned kFlags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), kFlags) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_URL, relative.c_str(), kFlags) != CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
    return {};
  }
  std::string absolute = text;
  curl_free(text);
  return absolute;
}

std::string EscapeWhole(std::string_view address) {
  constexpr std::string_view kAllowedMarks = "-._~:/?#[]@!$&'()*+,;=";
  const auto isHexAt = [&](size_t i) { return i < address.size() && std::isxdigit(static_cast<uint8_t>(address[i])); };
  std::string escaped;
  for (size_t i = 0; i < address.size(); ++i) {
    const uint8_t byte = address[i];
    // A space becomes %20 and a lone percent sign %25, while %41 stays. Bytes from 0x80 up are
    // always encoded, one by one.
    const bool stays = (byte < 0x80 && std::isalnum(byte)) || kAllowedMarks.find(address[i]) != address.npos ||
                       (byte == '%' && isHexAt(i + 1) && isHexAt(i + 2));
    escaped += stays ? std::string(1, address[i]) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

bool IsSecure(std::string_view address) { return address.starts_with("https://"); }

std::string_view WithoutFragment(std::string_view address) { return address.substr(0, address.find('#')); }

std::string_view Fragment(std::string_view address) {
  const size_t mark = address.find('#');
  return mark == std::string_view::npos ? std::string_view() : address.substr(mark + 1);
}

}  // namespace fk::WebAddress
