#pragma once

#include "app/core/singleton.h"
#include "engine/core/event.h"

namespace fk {

// Notices that pass between the field and its windows.
class EventManager : public Singleton<EventManager> {
 public:
  void DispatchRefreshMonsterBox() const { OnRefreshMonsterBox(); }

  Event<> OnRefreshMonsterBox;
};

}  // namespace fk
