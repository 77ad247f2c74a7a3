/*
 * Keeps the scene tree: it creates, moves, finds, activates and destroys nodes. Adopt and Detach
 * pass ownership between the child lists of parents. Whether a node is active follows from its own
 * flag, its destroyed flag and its parent, so SetParent, SetActive, Create and Destroy end up in
 * RefreshActive, which recomputes the subtree and then syncs the components that changed.
 * Destroyed subtrees are handed to the World.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace fk {
namespace {

int liveNodes = 0;

// Searches breadth first: the queue grows by the children of each node visited, so a child wins
// over a grandchild of the same name. The starting node itself is not a candidate.
Node* FindNearest(const Node& from, std::string_view name) {
  std::vector<Node*> queue = from.Children();
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->Name() == name) return node;
    for (int child = 0; child < node->ChildCount(); ++child) queue.push_back(node->Child(child));
  }
  return nullptr;
}

// `wanted` must be among the owners, since the search result is used unchecked. The pointer is
// moved out before the erase, which then removes an empty entry and frees nothing.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
  const auto place = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
  std::unique_ptr<T> owner = std::move(*place);
  owners.erase(place);
  return owner;
}

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
  Node* node = (parent ? parent : Global<World>().Root())->Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // Comes after Adopt, because a node without a parent counts as inactive.
  node->RefreshActive();
  return node;
}

Node::Node(std::string name) : m_name(std::move(name)) { ++liveNodes; }

Node::~Node() { --liveNodes; }

int Node::LiveCount() { return liveNodes; }

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + m_name : m_name; }

void Node::SetParent(Node* parent) {
  if (!parent) parent = Global<World>().Root();
  if (m_destroyed || parent == m_parent) return;
  // Checked before Detach, as the subtree would otherwise end up owning itself. IsWithin is also
  // true for the node itself, so a node cannot become its own parent either.
  if (parent->IsWithin(this)) throw std::logic_error(Path() + " cannot become its own descendant");
  parent->Adopt(Detach());
  RefreshActive();
}

void Node::SetSiblingIndex(int index) {
  if (!m_parent) return;
  auto& siblings = m_parent->m_children;
  std::unique_ptr<Node> self = Extract(siblings, this);
  // The index counts the siblings without this node: with A, B, C, moving A to 1 gives B, A, C,
  // and moving it to 9 puts it last.
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), std::move(self));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

bool Node::IsWithin(const Node* ancestor) const {
  return this == ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  Node* node = const_cast<Node*>(this);
  // Each name is looked up from the result of the one before. Going up from a top node gives null,
  // because Parent() hides the root, and that ends the search.
  for (const std::string_view name : SplitWords(path, "/")) {
    if (name != ".") node = name == ".." ? node->Parent() : FindNearest(*node, name);
    if (!node) break;
  }
  return node;
}

Affine Node::WorldTransform() const {
  return m_parent ? m_parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position) { m_position = m_parent ? m_parent->WorldToLocal(position) : position; }

void Node::SetActive(bool active) {
  if (std::exchange(m_activeSelf, active) != active) RefreshActive();
}

// All the flags change before any hook runs, so that a hook sees the tree as it will be.
void Node::RefreshActive() {
  std::vector<Component*> changed;
  MarkActive(changed);
  // On deactivation the routines of the whole subtree stop before the first OnDisable runs.
  if (!m_activeInHierarchy) {
    for (Component* component : changed) component->StopAllRoutines();
  }
  for (Component* component : changed) component->SyncEnabled();
}

void Node::MarkActive(std::vector<Component*>& changed) {
  const bool active = m_activeSelf && !m_destroyed && m_parent && m_parent->m_activeInHierarchy;
  // Where the flag stays the same, the descendants' flags cannot change through this node, so the
  // walk ends here. Activating a node below an inactive parent therefore touches nothing.
  if (std::exchange(m_activeInHierarchy, active) == active) return;
  for (const auto& component : m_components) changed.push_back(component.get());
  for (const auto& child : m_children) child->MarkActive(changed);
}

// The order matters. The flag makes RefreshActive turn the subtree off and a repeated call return;
// the components then run OnDestroy while Refs still work; Kill ends those Refs; only then does
// the subtree leave its parent.
void Node::Destroy() {
  if (std::exchange(m_destroyed, true)) return;
  RefreshActive();
  for (Component* component : SubtreeComponents()) component->RunDestroy();
  Kill();
  Global<World>().Bury(Detach());
}

void Node::Kill() {
  // Marks the descendants too, so that a later Destroy on one of them does nothing.
  m_destroyed = true;
  End();
  for (const auto& component : m_components) component->End();
  for (const auto& child : m_children) child->Kill();
}

void Node::DestroyChildren() {
  // Goes over a copy of the list, since Destroy takes the child out of m_children.
  for (Node* child : Children()) child->Destroy();
}

void Node::MakePersistent() {
  m_persistent = true;
  if (Parent()) Parent()->MakePersistent();
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
  child->m_parent = this;
  return m_children.emplace_back(std::move(child)).get();
}

// Needs a parent. m_parent is cleared in the same step that fetches the old one, to search its
// list.
std::unique_ptr<Node> Node::Detach() { return Extract(std::exchange(m_parent, nullptr)->m_children, this); }

Component* Node::Attach(std::unique_ptr<Component> component) {
  component->m_node = this;
  return m_components.emplace_back(std::move(component)).get();
}

Component* Node::AddAndCreate(std::unique_ptr<Component> component) {
  Component* added = Attach(std::move(component));
  added->RunCreate();
  // Has to follow RunCreate, since a component not yet created does not count as running. On an
  // inactive node OnCreate has run by now, but OnEnable waits for activation.
  added->SyncEnabled();
  return added;
}

void Node::Release(Component* component) { Global<World>().Bury(Extract(m_components, component)); }

std::vector<Component*> Node::SubtreeComponents() const {
  std::vector<Component*> components;
  CollectComponents(components, false);
  return components;
}

void Node::CollectComponents(std::vector<Component*>& components, bool childrenFirst) const {
  const auto collectOwn = [&] {
    for (const auto& component : m_components) components.push_back(component.get());
  };
  if (!childrenFirst) collectOwn();
  for (const auto& child : m_children) child->CollectComponents(components, childrenFirst);
  if (childrenFirst) collectOwn();
}

}  // namespace fk
