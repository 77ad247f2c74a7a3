/*
 * Registers the console's fields and handlers and, on creation, shows the enabled variable's name
 * and its value as tab 1 or 0.
 */
#include "debug/console/log_console.h"

namespace fk {

FK_COMPONENT(LogConsole, Component) {
  FK_FIELDS(m_sheet, m_variableName, m_variableSwitch);
  FK_HANDLERS(OnClickToggle, OnChangeVariable);
}

void LogConsole::OnCreate() {
  const ConsoleVariable& variable = Global<DebugVar>().enabled;
  m_variableName->SetText(variable.name);
  m_variableSwitch->UpdateTabContents(variable.value ? 1 : 0);
}

}  // namespace fk
