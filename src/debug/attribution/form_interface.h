#pragma once

#include <string>
#include <vector>

#include "engine/api.h"

namespace fk {

// Reads the controls of a form by name.
class FormInterface : public Component {
  FK_TYPE(FormInterface);

 public:
  FK_NESTED_ENUM(FormType, Invalid, Input, Toggle);

  struct FormInfo {
    FK_TYPE(FormInfo);

    std::string name;
    Ref<Node> gameObject;
    FormType type = FormType::Invalid;
  };

  // The first of that name, or null.
  const FormInfo* FindForm(std::string_view name) const;
  std::string GetInputFormValue(std::string_view name, std::string defaultValue = {}) const;
  bool GetToggleFormValue(std::string_view name, bool defaultValue = false) const;

 private:
  template <class Control>
  const Control* FindControl(std::string_view name, FormType type) const;

  std::vector<FormInfo> m_forms;
};

}  // namespace fk
