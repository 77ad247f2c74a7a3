/*
 * Builds the colliders that take touches around a hole, or over everything when there is none.
 * Clear must run before areas are replaced, since the areas hold the only references used to
 * destroy their colliders.
 */
#include "field/tutorial/mask_interactable_area.h"

namespace fk {
namespace {

constexpr Vec2 kFullScreenSize{1500, 1500};

}  // namespace

void MaskInteractableArea::GenerateColliders(Vec2 screenDim) {
  const Rect all = Rect::Around({}, screenDim);
  // Rates run from 0 to 1, but offsets are measured from the centre: on a width of 1000, origin
  // 0.19 and size 0.22 give -420 to -200.
  const Rect hole = Rect::Around(screenDim * (origin - 0.5f), screenDim * size);
  // Eight pieces ring the hole, so col can't have more entries than that.
  const Rect parts[] = {
      {all.left, hole.bottom, hole.left, hole.top},     {all.left, hole.top, hole.left, all.top},
      {hole.left, hole.top, hole.right, all.top},       {hole.right, hole.top, all.right, all.top},
      {hole.right, hole.bottom, all.right, hole.top},   {hole.right, all.bottom, all.right, hole.bottom},
      {hole.left, all.bottom, hole.right, hole.bottom}, {all.left, all.bottom, hole.left, hole.bottom}};
  for (size_t index = 0; index < col.size(); ++index) {
    col[index] = CreateColliderObj(index);
    col[index]->SetOffset(parts[index].Center());
    col[index]->SetSize(parts[index].Size());
  }
}

BoxCollider* MaskInteractableArea::CreateColliderObj(size_t index) const {
  return Node::Create("col " + std::to_string(index), m_parent)->Add<BoxCollider>();
}

void MaskInteractableAreaMgr::GenerateColliders() {
  if (areas.size() == 1) areas.front().GenerateColliders(screenDim);
  if (!areas.empty()) return;
  m_fullScreenCol = m_parent->GetOrAdd<BoxCollider>();
  m_fullScreenCol->SetSize(kFullScreenSize);
}

void MaskInteractableAreaMgr::Clear() {
  // This collider sits on the parent itself, so only the component goes; the others have nodes of
  // their own.
  if (m_fullScreenCol) m_fullScreenCol->DestroyComponent();
  for (const MaskInteractableArea& area : areas) {
    for (const Ref<BoxCollider>& collider : area.col) {
      if (collider) collider->GetNode()->Destroy();
    }
  }
  areas.clear();
}

}  // namespace fk
