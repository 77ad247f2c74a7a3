/*
 * Append escapes, colours and stores each log line, and LateUpdate joins the stored lines into the
 * label. The stale flag between them limits this to one rebuild per frame, however many lines
 * arrive.
 */
#include "debug/console/log_view.h"

#include "app/util/format.h"

namespace fk {
namespace {

constexpr size_t kKeptLines = 120;
constexpr size_t kLongestLine = 300;

const char* LineFormat(Log::Level level) {
  if (level == Log::Level::Info) return "{0}";
  return level == Log::Level::Warning ? "[ffdd66]{0}[-]" : "[ff6666]{0}[-]";
}

std::string Printable(std::string_view text) {
  // The cut is made on code points and before escaping, so it splits neither a UTF-8 sequence nor
  // an escape.
  std::u32string characters = ToCodePoints(text).substr(0, kLongestLine);
  std::ranges::replace_if(characters, [](char32_t c) { return (c < U' ' && c != U'\n') || c == U'\uFFFD'; }, U'.');
  return Label::Escape(ToUtf8(characters));
}

}  // namespace

FK_COMPONENT(LogView, Component) {
  FK_FIELDS(m_label, m_scroll, m_showsExceptions);
  FK_HANDLERS(Clear);
}

void LogView::OnEnable() { Log::OnLine() += Bind(this, &LogView::Append); }

void LogView::Clear() {
  m_lines.clear();
  m_isStale = true;
}

void LogView::Append(Log::Level level, std::string_view text) {
  if (text.empty() || (level == Log::Level::Exception && !m_showsExceptions)) return;
  m_lines.push_back(Format(LineFormat(level), Printable(text)));
  // One line goes for each one added, so the list stays at 120 at most.
  if (m_lines.size() > kKeptLines) m_lines.pop_front();
  m_isStale = true;
}

void LogView::LateUpdate() {
  // The label is tested first, so the flag stays set while the label is hidden and the text is
  // rebuilt once it shows again.
  if (!m_label->IsActiveAndEnabled() || !std::exchange(m_isStale, false)) return;
  std::string text;
  for (const std::string& line : m_lines) text += (text.empty() ? "" : "\n") + line;
  m_label->SetText(std::move(text));
  m_scroll->SetScrollAmount(1);
}

}  // namespace fk
