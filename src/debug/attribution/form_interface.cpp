/*
 * Resolves a form entry by name to a control beneath its node and reads that control's value. The
 * public getters share FindControl and fall back to the caller's default when it finds nothing.
 */
#include "debug/attribution/form_interface.h"

#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

FK_RECORD(FormInterface::FormInfo) { FK_FIELDS(name, gameObject, type); }
FK_COMPONENT(FormInterface, Component) { FK_FIELDS(m_forms); }

// The pointer leads into m_forms, so it is valid only until that vector changes.
const FormInterface::FormInfo* FormInterface::FindForm(std::string_view name) const {
  const auto found = std::ranges::find(m_forms, name, &FormInfo::name);
  return found == m_forms.end() ? nullptr : &*found;
}

template <class Control>
const Control* FormInterface::FindControl(std::string_view name, FormType type) const {
  const FormInfo* form = FindForm(name);
  // Null covers an unknown name, an entry of another type, an unset node and a node without such a
  // control.
  return form && form->type == type && form->gameObject ? form->gameObject->GetInChildren<Control>() : nullptr;
}

std::string FormInterface::GetInputFormValue(std::string_view name, std::string defaultValue) const {
  const auto* input = FindControl<TextInput>(name, FormType::Input);
  return input ? input->Value() : defaultValue;
}

bool FormInterface::GetToggleFormValue(std::string_view name, bool defaultValue) const {
  const auto* toggle = FindControl<UITabContents>(name, FormType::Toggle);
  // Tab 1 means on; any other tab reads as false.
  return toggle ? toggle->TabIndex() == 1 : defaultValue;
}

}  // namespace fk
