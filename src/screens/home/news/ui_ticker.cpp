/*
 * Runs messages across a strip from right to left, one per pass. SetMessages sorts the list by
 * priority, and each pass of Scroll asks GetMessage for the next one that is within its period.
 * StartScroll does nothing while a routine is already running.
 */
#include "screens/home/news/ui_ticker.h"

#include "screens/home/news/display_period.h"

namespace fk {

FK_COMPONENT(UITicker, Component) {
  FK_FIELDS(m_messageLabel, m_textAreaPanel, m_posTween, m_scrollSpeed, m_displayIntervalSec);
}

void UITicker::SetMessages(std::vector<std::shared_ptr<TickerModelInfo>> messages) {
  m_messages = std::move(messages);
  // Messages of equal priority keep the order in which they were given.
  std::ranges::stable_sort(m_messages, std::greater(), &TickerModelInfo::Priority);
}

void UITicker::StartScroll() {
  if (!m_scrollCoroutine) m_scrollCoroutine = StartRoutine(Scroll());
}

void UITicker::StopScroll() {
  if (!m_scrollCoroutine) return;
  m_messageLabel->SetText("");
  m_scrollCoroutine.Stop();
}

std::string UITicker::GetMessage() {
  std::size_t index = m_nextMessageIndex;
  for (std::size_t attempt = 0; attempt < m_messages.size(); ++attempt) {
    // This wraps at the end of the list, and also covers an index left over from a longer, earlier
    // list.
    if (index >= m_messages.size()) index = 0;
    const TickerModelInfo& message = *m_messages[index++];
    // Each message is tried at most once per call, so a list with nothing to show ends the loop
    // with an empty text.
    if (!IsDisplayPiriod(message.StartTime, message.EndTime)) continue;
    m_nextMessageIndex = index;
    return message.Text;
  }
  return {};
}

Routine UITicker::Scroll() {
  while (true) {
    m_messageLabel->SetText(GetMessage());
    const float halfStrip = m_textAreaPanel->ClipSize().x / 2;
    m_posTween->from.x = halfStrip;
    m_posTween->to.x = -m_messageLabel->Width() - halfStrip;
    // Constant speed makes longer texts take longer: a strip of 600 and a label of 900 run from
    // 300 to -1200, which is 1500 units, or 10 seconds at a speed of 150.
    m_posTween->duration = (m_posTween->from.x - m_posTween->to.x) / m_scrollSpeed;
    m_posTween->ResetToBeginning();
    m_posTween->PlayForward();
    co_await Seconds(m_posTween->duration + m_displayIntervalSec);
  }
}

}  // namespace fk
