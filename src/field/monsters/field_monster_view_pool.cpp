/*
 * Builds monster views for the pool, each with its own HP display under a separate parent, and
 * readies a recycled pair for its next use.
 */
#include "field/monsters/field_monster_view_pool.h"

#include "field/monsters/field_monster_view_panel.h"

namespace fk {

FieldMonsterViewPool::FieldMonsterViewPool(FieldMonsterViewPanel* panel, TemplatePtr viewPrefab, Node* uiParent,
                                           TemplatePtr uiPrefab)
    : m_panel(panel), m_viewPrefab(std::move(viewPrefab)), m_uiParent(uiParent), m_uiPrefab(std::move(uiPrefab)) {}

FieldMonsterView* FieldMonsterViewPool::CreateInstance() {
  auto* view = m_viewPrefab->Instantiate<FieldMonsterView>(m_panel->GetNode());
  auto* ui = m_uiPrefab->Instantiate<FieldMonsterUI>(m_uiParent);
  view->GetNode()->SetActive(false);
  ui->GetNode()->SetActive(false);
  // Hands the view its display, which OnBeforeRent later reaches through view->ui.
  view->CreateInstance(m_panel, ui);
  return view;
}

void FieldMonsterViewPool::OnBeforeRent(FieldMonsterView* view) {
  view->ui->DisplayHpBar(true);
  view->rigModel->Reset();
}

}  // namespace fk
