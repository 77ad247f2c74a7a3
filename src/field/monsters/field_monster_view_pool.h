#pragma once

#include "engine/reactive/object_pool.h"
#include "engine/scene/template.h"
#include "field/monsters/field_monster_view.h"

namespace fk {

// Makes each monster view together with its HP display, and recycles the pair.
class FieldMonsterViewPool : public ObjectPool<FieldMonsterView> {
 public:
  FieldMonsterViewPool(FieldMonsterViewPanel* panel, TemplatePtr viewPrefab, Node* uiParent, TemplatePtr uiPrefab);

 private:
  FieldMonsterView* CreateInstance() override;
  void OnBeforeRent(FieldMonsterView* view) override;
  void OnBeforeReturn(FieldMonsterView* view) override { view->Park(); }

  Ref<FieldMonsterViewPanel> m_panel;
  TemplatePtr m_viewPrefab;
  Ref<Node> m_uiParent;
  TemplatePtr m_uiPrefab;
};

}  // namespace fk
