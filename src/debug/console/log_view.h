#pragma once

#include <deque>
#include <string>

#include "engine/api.h"

namespace fk {

// While enabled, gathers the newest lines of the engine's log in a scrolling label, coloured by their level.
class LogView : public Component {
  FK_TYPE(LogView);

 public:
  void Clear();

 private:
  void OnEnable() override;
  void OnDisable() override { Log::OnLine() -= this; }
  void LateUpdate() override;
  void Append(Log::Level level, std::string_view text);

  Ref<Label> m_label;
  Ref<ScrollView> m_scroll;
  bool m_showsExceptions = true;
  std::deque<std::string> m_lines;
  bool m_isStale = false;
};

}  // namespace fk
