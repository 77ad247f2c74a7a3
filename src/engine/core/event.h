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

  // Subscribes; an empty callback adds nothing. While the event is neither being raised nor shared with a copy, the
  // list is its own and grows in place, so that thousands of subscribers cost no more than their number; the callbacks
  // whose owners have gone are swept out whenever it has doubled.
  void operator+=(Handler handler) {
    if (!handler) return;
    if (m_list && m_list.use_count() == 1) {
      if (m_list->size() >= 2 * m_sweptSize) {
        std::erase_if(*m_list, [](const Handler& kept) { return !kept; });
        m_sweptSize = m_list->size();
      }
      m_list->push_back(std::move(handler));
      return;
    }
    List list = Without(nullptr);
    list.push_back(std::move(handler));
    m_sweptSize = list.size();
    m_list = std::make_shared<List>(std::move(list));
  }
  // Unsubscribes everything that was bound to the owner.
  void operator-=(Owner owner) {
    m_list = std::make_shared<List>(Without(&owner.Token()));
    m_sweptSize = m_list->size();
  }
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

  // Changed in place only while nothing else holds it, so that raising needs no copy of its own.
  std::shared_ptr<List> m_list;
  size_t m_sweptSize = 0;
};

}  // namespace fk
