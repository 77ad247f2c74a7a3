#pragma once

#include "engine/animation/tweener.h"
#include "engine/api.h"
#include "model/home/ticker_model.h"

namespace fk {

// Scrolls one message after another across a strip.
class UITicker : public Component {
  FK_TYPE(UITicker);

 public:
  // They are shown from the next pass on, the highest priority first.
  void SetMessages(std::vector<std::shared_ptr<TickerModelInfo>> messages);
  void StartScroll();
  void StopScroll();
  // Moves on to the next message that is within its period; empty when there is none.
  std::string GetMessage();

 private:
  Routine Scroll();

  Ref<Label> m_messageLabel;
  Ref<Panel> m_textAreaPanel;
  Ref<TweenPosition> m_posTween;
  float m_scrollSpeed = 150;
  float m_displayIntervalSec = 2;
  std::vector<std::shared_ptr<TickerModelInfo>> m_messages;
  std::size_t m_nextMessageIndex = 0;
  RoutineHandle m_scrollCoroutine;
};

}  // namespace fk
