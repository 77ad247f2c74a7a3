#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fk {

// An object of the scene tree: a name, a transform, components and children. Its parent owns it.
class Node final : public Lifetime {
 public:
  // Without a parent the node lies at the top of the current scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  ~Node();
  // Nodes made and not yet freed, destroyed ones awaiting the end of the frame among them.
  static int LiveCount();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  std::string Path() const;

  Node* Parent() const { return m_parent && !m_parent->m_isRoot ? m_parent : nullptr; }
  // Keeps the local transform.
  void SetParent(Node* parent);
  // Later siblings draw on top, where depths are equal.
  void SetSiblingIndex(int index);
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Node* Child(int index) const { return m_children.at(index).get(); }
  std::vector<Node*> Children() const;
  bool IsWithin(const Node* ancestor) const;
  // Each name of "A/B" is the nearest descendant of that name, active or not; "." is this node and ".." its parent.
  Node* Find(std::string_view path) const;

  Vec2 Position() const { return m_position; }
  void SetPosition(Vec2 position) { m_position = position; }
  Vec2 Scale() const { return m_scale; }
  void SetScale(Vec2 scale) { m_scale = scale; }
  void SetScale(float scale) { m_scale = {scale, scale}; }
  float Rotation() const { return m_rotation; }
  void SetRotation(float degrees) { m_rotation = degrees; }
  // A further factor that changes only how the subtree is drawn, so that it never fights with tweens or hit boxes.
  float DrawScale() const { return m_drawScale; }
  void SetDrawScale(float scale) { m_drawScale = scale; }
  Affine LocalTransform() const { return Affine::From(m_position, m_rotation, m_scale); }
  // World coordinates are those of the screen.
  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform() * Vec2(); }
  void SetWorldPosition(Vec2 position);
  Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse() * point; }

  bool IsActiveSelf() const { return m_activeSelf; }
  bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  // Detaches and kills the subtree at once; its memory is freed at the end of the frame.
  void Destroy();
  void DestroyChildren();
  // The top node above this one survives scene changes.
  void MakePersistent();

  template <class T>
  T* Add() {
    return static_cast<T*>(AddAndCreate(std::unique_ptr<Component>(new T())));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : m_components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAdd() {
    T* found = Get<T>();
    return found ? found : Add<T>();
  }
  // These three begin with the node itself, and search inactive nodes too.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : SubtreeComponents()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

 private:
  friend class Component;
  friend class Template;
  friend class World;
  using Lifetime::End;
  using Lifetime::Renew;

  explicit Node(std::string name);
  Node* Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Component* Attach(std::unique_ptr<Component> component);
  Component* AddAndCreate(std::unique_ptr<Component> component);
  void Release(Component* component);
  std::vector<Component*> SubtreeComponents() const;
  void CollectComponents(std::vector<Component*>& components, bool childrenFirst) const;
  void MarkActive(std::vector<Component*>& changed);
  void RefreshActive();
  void Kill();

  std::string m_name;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Vec2 m_position{0, 0};
  Vec2 m_scale{1, 1};
  float m_rotation = 0;
  float m_drawScale = 1;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_isRoot = false;
  bool m_persistent = false;
  bool m_destroyed = false;
};

}  // namespace fk
