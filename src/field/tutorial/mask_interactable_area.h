#pragma once

#include <array>
#include <vector>

#include "engine/api.h"

namespace fk {

// A hole in the mask, and the colliders that take the touches all round it.
class MaskInteractableArea {
 public:
  MaskInteractableArea() = default;
  MaskInteractableArea(Node* parent, Vec2 origin, Vec2 size) : origin(origin), size(size), m_parent(parent) {}

  void GenerateColliders(Vec2 screenDim);

  // The centre and the size, in rates of the screen.
  Vec2 origin, size;
  // Clockwise from the left.
  std::array<Ref<BoxCollider>, 8> col;

 private:
  BoxCollider* CreateColliderObj(size_t index) const;

  Ref<Node> m_parent;
};

// The mask's holes. With none it blocks the whole screen, and with more than one, nothing.
class MaskInteractableAreaMgr {
 public:
  explicit MaskInteractableAreaMgr(Node* parent = nullptr) : m_parent(parent) {}

  void SetScreenDim(float w, float h) { screenDim = {w, h}; }
  void AddArea(Vec2 origin, Vec2 size) { areas.emplace_back(m_parent, origin, size); }
  void GenerateColliders();
  void Clear();

  std::vector<MaskInteractableArea> areas;
  Vec2 screenDim;

 private:
  Ref<Node> m_parent;
  Ref<BoxCollider> m_fullScreenCol;
};

}  // namespace fk
