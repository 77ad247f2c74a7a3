#pragma once

#include <string_view>

#include "model/model_base.h"
#include "net/records/account/master_rows.h"

namespace fk {

// Every screen text by category and key: the built-in texts, overridden by those of the master list.
class TextMasterModel : public Model<TextMasterModel> {
 public:
  TextMasterModel() { LoadLocalText(); }

  // A missing text is answered with a warning and a "Not Found" text that names it.
  std::string GetText(int category, int key) const;
  void LoadMasterText(const WireList<ResponseMstTextData>& records);
  // A backslash followed by n becomes a line break.
  void UpdateText(int category, int key, std::string text);

 private:
  void LoadLocalText();
  void LoadCategory(int category, std::string_view table);

  std::map<std::pair<int, int>, std::string> m_texts;
};

// A text that is looked up when it is first read, so that it can be named before the master list has come.
class TextLoader {
 public:
  TextLoader(int category, int key) : m_category(category), m_key(key) {}
  const std::string& Text() const;

 private:
  int m_category;
  int m_key;
  mutable std::string m_text;
};

}  // namespace fk
