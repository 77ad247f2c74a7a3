#pragma once

#include <string>

#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

// A named switch that the log console shows and changes.
struct ConsoleVariable {
  std::string name;
  bool value = false;
};

// The game's console variables. Reached as Global<DebugVar>().
struct DebugVar {
  ConsoleVariable enabled{"Enable"};
};

// The in-game log, behind a small button.
class LogConsole : public Component {
  FK_TYPE(LogConsole);

 public:
  static constexpr char kTemplatePath[] = "Debug/LogConsole";

 private:
  void OnCreate() override;
  void OnClickToggle() { m_sheet->SetActive(!m_sheet->IsActiveSelf()); }
  void OnChangeVariable() { Global<DebugVar>().enabled.value = m_variableSwitch->TabIndex() == 1; }

  Ref<Node> m_sheet;
  Ref<Label> m_variableName;
  Ref<UITabContents> m_variableSwitch;
};

}  // namespace fk
