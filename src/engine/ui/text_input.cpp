/*
 * Keeps the typed text as UTF-8 and sends edits through SetValue, which filters, cuts, redraws and
 * then notifies. Text still being composed stays apart in m_composition: it is shown after the
 * value but is not part of it. Focus is held by the global Input, so LateUpdate asks for it each
 * frame to update the caret and the placeholder.
 */
#include "engine/ui/text_input.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/scene/schema.h"

namespace fk {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kDelete = 0x7F;

}  // namespace

FK_COMPONENT(TextInput, Component) {
  FK_PROPERTY("value", m_value);
  FK_PROPERTY("value", m_value);
  FK_PROPERTY("limit", m_limit);
  FK_PROPERTY("password", m_isPassword);
  FK_PROPERTY("label", m_label);
  FK_PROPERTY("placeholder", m_placeholder);
  FK_PROPERTY("caret", m_caret);  // a child of the label
  FK_PROPERTY("change", onChange);
  FK_PROPERTY("submit", onSubmit);
}

void TextInput::OnCreate() {
  GetNode()->GetOrAdd<BoxCollider>();
  Show();
}

bool TextInput::HasFocus() const { return Global<Input>().Focus() == this; }
void TextInput::OnClick() { Global<Input>().SetFocus(this); }

void TextInput::OnDisable() {
  if (!Global<Input>().Focus()) Global<Input>().SetFocus(nullptr);
}

void TextInput::SetValue(std::string_view value) {
  std::u32string codes = ToCodePoints(value);
  std::erase_if(codes, [](char32_t code) { return code < ' ' || code == kDelete; });
  // Counts code points, and comes after the filter so that removed characters do not use up the
  // limit.
  if (m_limit > 0 && std::ssize(codes) > m_limit) codes.resize(m_limit);
  const bool isChanged = std::exchange(m_value, ToUtf8(codes)) != ToUtf8(codes);
  m_composition.clear();
  Show();
  if (isChanged) onChange();
}

void TextInput::OnText(const std::string& text) { SetValue(m_value + text); }

void TextInput::OnComposition(const std::string& text) {
  m_composition = text;
  Show();
}

void TextInput::OnKey(Key key) {
  // While text is being composed, erasing and submitting leave the finished value alone.
  if (!m_composition.empty()) return;
  if (key == Key::Erase && !m_value.empty()) {
    // Goes through code points so that a character of several bytes is removed whole.
    const std::u32string codes = ToCodePoints(m_value);
    SetValue(ToUtf8(std::u32string_view(codes).substr(0, codes.size() - 1)));
  } else if (key == Key::Submit) {
    // Focus is dropped before the event, so a handler that moves it to another field keeps it
    // there.
    Global<Input>().SetFocus(nullptr);
    onSubmit();
  }
}

void TextInput::Show() {
  const std::string typed = m_value + m_composition;
  ShowPlaceholder();
  if (!m_label) return;
  // Typed brackets have to appear as they are and not be read as colour tags.
  m_label->SetMarkup(false);
  m_label->SetText(m_isPassword ? std::string(CountCharacters(typed), '*') : typed);
}

// It gives way to the caret, which would otherwise stand in the middle of it.
void TextInput::ShowPlaceholder() {
  if (m_placeholder) m_placeholder->SetActive(m_value.empty() && m_composition.empty() && !HasFocus());
}

void TextInput::LateUpdate() {
  // A composition that was under way when focus left is dropped.
  if (!m_composition.empty() && !HasFocus()) OnComposition({});
  ShowPlaceholder();
  if (!m_caret || !m_label) return;
  m_caret->SetActive(HasFocus() && std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds * 0.6);
  if (m_caret->IsActiveSelf()) m_caret->SetPosition({m_label->EndOfText().x + 2, m_caret->Position().y});
}

}  // namespace fk
