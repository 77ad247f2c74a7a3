#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace fk {

// A list of callbacks, raised in the order of subscription over a copy of the list. Copying an event copies the list.
template <class... Args>
class Event {
 public:
  using Handler = Callback<void(Args...)>;

  // Subscribes; an empty callback adds nothing.
  void operator+=(Handler handler) {
    if (!handler) return;
    List list = Without(nullptr);
    list.push_back(std::move(handler));
    m_list = std::make_shared<const List>(std::move(list));
  }
  // Unsubscribes everything that was bound to the owner.
  void operator-=(Owner owner) { m_list = std::make_shared<const List>(Without(&owner.Token())); }
  void Clear() { m_list.reset(); }

  bool HasSubscribers() const {
    if (m_list) {
      for (const Handler& handler : *m_list) {
        if (handler) return true;
      }
    }
    return false;
  }

  void operator()(Args... args) const {
    const std::shared_ptr<const List> list = m_list;
    if (!list) return;
    for (const Handler& handler : *list) handler(args...);
  }

 private:
  using List = std::vector<Handler>;

  List Without(const LifeToken* owner) const {
    List kept;
    if (m_list) {
      for (const Handler& handler : *m_list) {
        if (handler && !(owner && handler.OwnerToken() == *owner)) kept.push_back(handler);
      }
    }
    return kept;
  }

  // Never changed in place, so that raising needs no copy of its own.
  std::shared_ptr<const List> m_list;
};

}  // namespace fk
