/*
 * Looks up texts by category and id and puts them in a label, or in another component that takes
 * them. A TextSetterData holds the node and the key; its Exec methods fetch the text and decide
 * how to fill it in, and Apply then picks the receiver. TextSetter and TextSetters run such
 * records once and by default destroy themselves afterwards, while UILabelTextSetter writes
 * straight to its label.
 */
#include "ui/framework/text/text_setter.h"

#include "app/core/description_message.h"
#include "model/master/text_master_model.h"
#include "ui/framework/text/label_style.h"

namespace fk {
namespace {

// "300:1" gives category 300 and id 1. The lines after the check index both parts, so they rely on
// Fail not returning.
void ParseKey(TextSetterData& data, const FieldSource& source) {
  const std::vector<std::string_view> numbers = SplitWords(source.text, ":");
  if (numbers.size() != 2) source.Fail("is not CATEGORY:ID");
  ParseField(data.category, source.WithText(numbers[0]));
  ParseField(data.id, source.WithText(numbers[1]));
}

// A missing text is recognised by the words "Not Found" in what the lookup returns, so a text that
// is validated here must not contain them.
void RequireText(int category, int id) {
  if (MasterText(category, id).find("Not Found") != std::string::npos) {
    throw ContentError(Format("there is no text {0}:{1}", category, id));
  }
}

}  // namespace

std::string MasterText(int category, int id) { return TextMasterModel::GetModel()->GetText(category, id); }

FK_RECORD(TextSetterData) { FK_FIELDS(name, target, category, id); }

// "NODE CATEGORY:ID". Without the node it is the component's own; without the key, code gives one.
void ParseField(TextSetterData& data, const FieldSource& source) {
  // An element without text of its own is read by the general template. The explicit template
  // argument selects it; a plain call would come back to this overload.
  if (source.isElement && source.text.empty()) return ParseField<TextSetterData>(data, source);
  data.target = source.node;
  for (const std::string_view word : SplitWords(source.text)) {
    const bool isKey = word.find(':') != word.npos;
    // The colon alone decides what a word is, so the order is free: in "Title 121:0", "Title"
    // replaces the default node and "121:0" becomes the key.
    isKey ? ParseKey(data, source.WithText(word)) : ParseField(data.target, source.WithText(word));
  }
}

// The tags come off before anything is filled in, so that a player's words cannot restyle the label.
template <class Fill>
void TextSetterData::Apply(const std::string& text, Fill fill) const {
  if (!target) return;
  if (auto* receiver = target->Get<ITextSetterTarget>()) return receiver->SetTextSetterString(fill(text));
  if (Label* label = target->Get<Label>()) label->SetText(fill(ApplyStyleTags(*label, text)));
}

// The identity fill leaves placeholders such as {0} in the text as they stand.
void TextSetterData::SetText(const std::string& text) const { Apply(text, std::identity()); }

void TextSetterData::ExecFormatList(const std::optional<std::vector<FormatArg>>& values) const {
  // Apply tests the target too, but its arguments are evaluated first; this test saves the lookup.
  if (!target) return;
  // Without a list the text is not formatted at all, whereas an empty list still goes through
  // FormatList.
  Apply(MasterText(category, id), [&](const std::string& text) { return values ? FormatList(text, *values) : text; });
}

void TextSetterData::ExecTextSetterDateTimesFormat(const std::vector<DateTime>& times) const {
  ExecFormatList(std::vector<FormatArg>(times.begin(), times.end()));
}

void TextSetterData::ExecTextSetterDateTimeFormat(DateTime time) const {
  // For a label, the pattern arrives here with its style tags already taken off, so their letters
  // are not read as parts of a date.
  if (target) Apply(MasterText(category, id), [&](const std::string& pattern) { return time.ToString(pattern); });
}

// Sets one text when it is created: <TextSetter text="300:1"/>.
class TextSetter : public Component, public IDescriptionComponent {
  FK_TYPE(TextSetter);

  void Validate() const override { RequireText(m_textSetter.category, m_textSetter.id); }
  void OnCreate() override {
    m_textSetter.ExecTextSetter();
    // Comes last, because the setter that has just run is a member of this component.
    if (m_startAndDestroy) DestroyComponent();
  }

  TextSetterData m_textSetter;
  bool m_startAndDestroy = true;
};

// Sets several texts just before its first frame.
class TextSetters : public Component, public IDescriptionComponent {
  FK_TYPE(TextSetters);

  void Validate() const override {
    for (const TextSetterData& setter : m_textSetters) RequireText(setter.category, setter.id);
  }
  void Start() override {
    for (const TextSetterData& setter : m_textSetters) setter.ExecTextSetter();
    if (m_startAndDestroy) DestroyComponent();
  }

  std::vector<TextSetterData> m_textSetters;
  bool m_startAndDestroy = true;
};

// Gives its node's label a master text as it stands, tags and all.
class UILabelTextSetter : public Component {
  FK_TYPE(UILabelTextSetter);

  void Validate() const override { RequireText(m_category, m_id); }
  void OnCreate() override {
    if (Label* label = GetNode()->Get<Label>()) label->SetText(MasterText(m_category, m_id));
    // There is no flag to keep this component: it goes even when the node has no label.
    DestroyComponent();
  }

  int m_category = 0;
  int m_id = 0;
};

FK_COMPONENT(TextSetter, Component) {
  FK_FIELDS(m_textSetter, m_startAndDestroy);
  FK_PROPERTY("text", m_textSetter);
}
FK_COMPONENT(TextSetters, Component) { FK_FIELDS(m_textSetters, m_startAndDestroy); }
FK_COMPONENT(UILabelTextSetter, Component) { FK_FIELDS(m_category, m_id); }

}  // namespace fk
