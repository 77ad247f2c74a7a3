#pragma once

#include <vector>

#include "engine/api.h"

namespace fk {

// Shows one of several nodes: the pages of tabs, or the looks of a button, where 0 is off and 1 is on.
class UITabContents : public Component {
  FK_TYPE(UITabContents);

 public:
  int TabIndex() const { return m_tabIndex; }
  // Only stores the number.
  void SetTabIndex(int index) { m_tabIndex = index; }
  const std::vector<Ref<Node>>& TabContents() const { return m_tabContents; }

  // An index outside the list is ignored.
  void UpdateTabContents(int tabIndex);
  void IncrementTabIndex();

  Event<int, Node*> OnSelectedTabEvent;

 protected:
  void Start() override;
  virtual void VisibleTabContent(int index, Node* tabContent);
  virtual void HideTabContent(int index, Node* tabContent);

 private:
  int Count() const { return static_cast<int>(m_tabContents.size()); }
  bool Has(int index) const { return index >= 0 && index < Count(); }

  int m_tabIndex = 0;
  std::vector<Ref<Node>> m_tabContents;
};

}  // namespace fk
