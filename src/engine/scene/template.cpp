/*
 * Turns an XML element tree into live nodes and components. Build first creates the whole tree,
 * noting each component with its element, and only then binds the fields, so that a reference can
 * name a node that comes later in the file. Instantiate hangs the result under a parent and runs
 * the hooks, while Check stops after validation.
 */
#include "engine/scene/template.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/pieces.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace fk {

TemplatePtr Template::Load(Archive& archive, const std::string& name) {
  std::optional<XmlElement> root = archive.ReadXml(name + ".xml");
  return root ? std::make_shared<Template>(std::move(*root), archive) : nullptr;
}

TemplatePtr Template::Parse(std::string_view source, std::string fileName) {
  return std::make_shared<Template>(XmlElement::Parse(source, std::move(fileName)), Resources::BuiltIn());
}

// Holding the archive keeps it alive for the assets that each Build loads; shared_from_this needs
// it to be owned by a shared_ptr already.
Template::Template(XmlElement root, Archive& archive)
    : m_root(ExpandTemplate(std::move(root), archive)), m_archive(archive.shared_from_this()) {}

std::unique_ptr<Node> Template::BuildNode(const XmlElement& element, std::vector<Unbound>& unbound) {
  std::unique_ptr<Node> node(new Node("Node"));
  for (const auto& [name, value] : element.attributes) {
    const FieldSource source{value, element};
    if (name == "name") {
      node->m_name = value;
    } else if (name == "at") {
      ParseField(node->m_position, source);
    } else if (name == "scale") {
      ParseField(node->m_scale, source);
    } else if (name == "rotation") {
      ParseField(node->m_rotation, source);
    } else if (name == "active") {
      ParseField(node->m_activeSelf, source);
    } else {
      element.Fail("a node has no attribute " + name);
    }
  }
  for (const XmlElement& child : element.children) {
    if (child.name == "node") {
      node->Adopt(BuildNode(child, unbound));
      continue;
    }
    const TypeInfo* type = TypeInfo::Named(child.name);
    if (!type || !type->create) child.Fail("there is no component " + child.name);
    // The list points into the template's own elements, so it must not outlive m_root.
    unbound.push_back({node->Attach(std::unique_ptr<Component>(type->create())), &child});
  }
  return node;
}

std::unique_ptr<Node> Template::Build(bool validate) const {
  std::vector<Unbound> unbound;
  std::unique_ptr<Node> root = BuildNode(m_root, unbound);
  for (const auto [component, element] : unbound) {
    TypeInfo::Of(*component)->BindFields(component, {{}, *element, true, m_archive.get(), component->GetNode()});
  }
  if (!validate) return root;
  for (const auto [component, element] : unbound) {
    try {
      component->Validate();
    } catch (const std::exception& error) {
      element->Fail(error.what());
    }
  }
  return root;
}

Node* Template::Instantiate(Node* parent) const {
  Node* node = nullptr;
  try {
    // Adopt runs only once Build has succeeded, so a ContentError leaves the parent untouched and
    // the half-built tree is freed.
    node = (parent ? parent : Global<World>().Root())->Adopt(Build(false));
  } catch (const ContentError& error) {
    Log::Error(error.what());
    return nullptr;
  }
  std::vector<Component*> active, all;
  node->MarkActive(active);
  node->CollectComponents(all, true);
  for (Component* component : all) component->RunCreate();
  // A separate loop, so that the create hooks of the collected components have run before the
  // first is enabled. The subtree is listed anew because those hooks may have changed it.
  for (Component* component : node->SubtreeComponents()) component->SyncEnabled();
  return node;
}

}  // namespace fk
