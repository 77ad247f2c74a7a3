/*
 * Serves screen texts by category and key. The constructor loads the built-in files first, and
 * master records later overwrite entries with the same pair. Both sources pass through UpdateText,
 * so line breaks are handled alike. TextLoader defers its lookup until the text is read.
 */
#include "model/master/text_master_model.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "app/core/logger.h"
#include "engine/assets/archive.h"

namespace fk {
namespace {

// One file for each category, named by its number, with lines of a key, a tab and the text.
constexpr std::string_view kBuiltInFolder = "texts/";

// Reads digits at the very start and ignores what follows: "12.txt" gives 12. Text without a
// leading number, or with one too large for an int, gives nothing.
std::optional<int> LeadingNumber(std::string_view text) {
  int number = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
  return number;
}

}  // namespace

std::string TextMasterModel::GetText(int category, int key) const {
  if (const auto found = m_texts.find({category, key}); found != m_texts.end()) return found->second;
  Logger::Warning(fmt::format("TextMasterModelがCategory: {}, key: {}を見つけれません", category, key));
  return fmt::format("Not Found  category: {}  key: {}", category, key);
}

void TextMasterModel::LoadMasterText(const WireList<ResponseMstTextData>& records) {
  for (const auto& record : records) UpdateText(record.Category, record.Key, record.Text.value_or(""));
  Logger::Debug("マスターからのテクストがロードされた");
}

void TextMasterModel::UpdateText(int category, int key, std::string text) {
  // Two characters, a backslash and an n, which the loop replaces with one real line break.
  constexpr std::string_view kLineBreak = "\\n";
  for (auto at = text.find(kLineBreak); at != std::string::npos; at = text.find(kLineBreak, at)) {
    text.replace(at, kLineBreak.size(), "\n");
  }
  m_texts[{category, key}] = std::move(text);
}

void TextMasterModel::LoadLocalText() {
  const Archive& builtIn = Resources::BuiltIn();
  for (const std::string& entry : builtIn.Entries()) {
    if (!entry.starts_with(kBuiltInFolder)) continue;
    // The entry "texts/3.txt" loads category 3; a name without a leading number is passed over.
    if (const auto category = LeadingNumber(entry.substr(kBuiltInFolder.size())))
      LoadCategory(*category,
                   *builtIn.Read(entry));  // NOLINT(bugprone-unchecked-optional-access): a listed entry reads
  }
  Logger::Debug("ローカルからのテクストがロードされた");
}

void TextMasterModel::LoadCategory(int category, std::string_view table) {
  std::istringstream lines{std::string(table)};
  for (std::string line; std::getline(lines, line);) {
    const auto key = LeadingNumber(line);
    const auto tab = line.find('\t');
    // The line "12", tab, "Hello" stores "Hello" under key 12. Only the first tab separates, so
    // later ones stay in the text, and lines lacking a number or a tab are skipped.
    if (key && tab != std::string::npos) UpdateText(category, *key, line.substr(tab + 1));
  }
}

const std::string& TextLoader::Text() const {
  // Empty means not looked up yet. Once filled, the text is kept, and later calls of UpdateText do
  // not reach it.
  if (m_text.empty()) m_text = TextMasterModel::GetModel()->GetText(m_category, m_key);
  return m_text;
}

}  // namespace fk
