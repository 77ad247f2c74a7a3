#pragma once

#include <string>
#include <vector>

namespace fk {

enum class DescriptionTypeEnum { None, Info, Warning, Error };

// Lines in which a component describes its settings to whoever edits a template.
struct DescriptionMessage {
  struct MessageData {
    std::string message;
    DescriptionTypeEnum type = DescriptionTypeEnum::None;
  };

  void AddDescription(DescriptionTypeEnum type, std::string message) { messages.push_back({std::move(message), type}); }

  std::vector<MessageData> messages;
};

// A component that derives from this too can describe its settings.
class IDescriptionComponent {
 public:
  virtual fk::DescriptionMessage DescriptionMessage(fk::DescriptionMessage desc) const { return desc; }

 protected:
  ~IDescriptionComponent() = default;
};

}  // namespace fk
