#pragma once

#include <string>
#include <vector>

#include "app/util/format.h"
#include "engine/api.h"

namespace fk {

// A component that derives from this too gets a setter's text, tags included, in place of its node's label.
class ITextSetterTarget {
 public:
  virtual void SetTextSetterString(const std::string& text) = 0;

 protected:
  ~ITextSetterTarget() = default;
};

// Binds a node's label to a text of the text master. In a template: m_title="Title 121:0", or an element.
struct TextSetterData {
  FK_TYPE(TextSetterData);

  void ExecTextSetter() const { ExecFormatList(std::nullopt); }
  // Texts among the values are shown literally: neither tags nor markup in them count.
  template <class... Values>
  void ExecTextSetterFormat(const Values&... values) const {
    ExecFormatList(std::vector<FormatArg>{Literal(values)...});
  }
  void ExecTextSetterDateTimesFormat(const std::vector<DateTime>& times) const;
  // The whole master text is the date's pattern.
  void ExecTextSetterDateTimeFormat(DateTime time) const;
  // Applies the text's style tags to the label, and shows the rest.
  void SetText(const std::string& text) const;

  std::string name;
  Ref<Node> target;
  int category = 0;
  int id = 0;

 private:
  template <class T>
  static FormatArg Literal(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view> || std::is_same_v<T, std::optional<std::string>>) {
      return Label::Escape(FormatArg(value).ToString());
    } else {
      return value;
    }
  }
  void ExecFormatList(const std::optional<std::vector<FormatArg>>& values) const;
  template <class Fill>
  void Apply(const std::string& text, Fill fill) const;
};

void ParseField(TextSetterData& data, const FieldSource& source);

// A text of the text master; short for TextMasterModel::GetModel()->GetText.
std::string MasterText(int category, int id);

}  // namespace fk
