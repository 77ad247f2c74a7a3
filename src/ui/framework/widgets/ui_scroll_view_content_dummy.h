#pragma once

#include "engine/api.h"

namespace fk {

// Puts an empty widget of the view's size at the start of a grid, so that the content is never smaller than the view.
class UIScrollViewContentDummy : public Component {
  FK_TYPE(UIScrollViewContentDummy);

 public:
  static constexpr char DUMMY_OBJECT_NAME[] = "ScrollViewDummy";

 private:
  void OnCreate() override;

  Ref<ScrollView> m_scrollView;
  Ref<Grid> m_contentGrid;
};

}  // namespace fk
