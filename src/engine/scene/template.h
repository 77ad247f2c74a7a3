#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/archive.h"
#include "engine/scene/node.h"

namespace fk {

// A node tree as data: the asset NAME.xml. docs/engine.md describes the format.
class Template {
 public:
  static std::shared_ptr<Template> Load(Archive& archive, const std::string& name);
  // From text, with the built-in pieces and assets. Throws ContentError.
  static std::shared_ptr<Template> Parse(std::string_view source, std::string fileName = "template");
  Template(XmlElement root, Archive& archive);

  std::string Name() const { return m_root.Get("name"); }

  // Builds the whole tree, binds it, and then runs the created and enabled hooks. A broken template is logged and
  // gives nothing.
  Node* Instantiate(Node* parent = nullptr) const;
  // The same, giving the top node's component.
  template <class T>
  T* Instantiate(Node* parent = nullptr) const {
    Node* node = Instantiate(parent);
    return node ? node->Get<T>() : nullptr;
  }

  // Builds and validates the tree without running any hook. Throws ContentError.
  void Check() const { Build(true); }

 private:
  struct Unbound {
    Component* component;
    const XmlElement* element;
  };
  std::unique_ptr<Node> Build(bool validate) const;
  static std::unique_ptr<Node> BuildNode(const XmlElement& element, std::vector<Unbound>& unbound);

  XmlElement m_root;
  std::shared_ptr<Archive> m_archive;
};

using TemplatePtr = std::shared_ptr<Template>;

}  // namespace fk
