/*
 * Rewrites a template's XML until only nodes and components remain. Expander walks the tree; at
 * each use it takes a copy of the piece, fills in the parameters, puts the use's children in the
 * slot and expands the result in turn. Filling in works on a string_view that is consumed from the
 * front, with TakeParameter shared by plain parameters and calculations. Mistakes are raised
 * through Fail on an element, which carries the file and line to blame.
 */
#include "engine/scene/pieces.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/strings.h"

namespace fk {
namespace {

using Elements = std::vector<XmlElement>;

// Uses nested deeper than this are taken for a piece that contains itself, whose expansion would
// not end.
constexpr int kDeepestUse = 32;

bool IsNodeAttribute(std::string_view name) {
  return name == "name" || name == "at" || name == "scale" || name == "rotation" || name == "active";
}

// Components are capitalised; a field written as an element is not.
bool IsComponent(const XmlElement& element) { return std::isupper(static_cast<unsigned char>(element.name[0])); }
bool IsField(const XmlElement& e) { return !IsComponent(e) && e.name != "node" && e.name != "use" && e.name != "slot"; }

void SetAttribute(XmlElement& element, const XmlElement::Attribute& attribute) {
  // Removing the old entry first lets the value from a use replace the one that the piece gave.
  std::erase_if(element.attributes, [&](const auto& old) { return old.name == attribute.name; });
  element.attributes.push_back(attribute);
}

// <Label name="Title" text="Hi"/> is short for <node name="Title"><Label text="Hi"/></node>.
XmlElement WrapInNode(XmlElement component) {
  XmlElement node{.name = "node", .file = component.file, .line = component.line};
  // The list is moved out first, because the loop puts some of the attributes back into the same
  // component.
  for (auto& attribute : std::exchange(component.attributes, {})) {
    (IsNodeAttribute(attribute.name) ? node : component).attributes.push_back(std::move(attribute));
  }
  if (!node.Find("name")) node.attributes.push_back({"name", component.name});
  for (XmlElement& child : std::exchange(component.children, {})) {
    (IsField(child) ? component : node).children.push_back(std::move(child));
  }
  // The component goes in front of what was nested in it, so it is the first child of its new
  // node.
  node.children.insert(node.children.begin(), std::move(component));
  return node;
}

// A nested node, use or component needs a node to hang from, so such a child forces the wrapping
// even without a node attribute. <Label text="Hi"/> has neither and stays bare.
bool HasOwnNode(const XmlElement& element) {
  return IsComponent(element) &&
         (std::ranges::any_of(element.attributes,
                              [](const auto& attribute) { return IsNodeAttribute(attribute.name); }) ||
          !std::ranges::all_of(element.children, IsField));
}

// Takes a parameter's name off the front of the text, and gives its value in the use or else the piece's default.
std::string TakeParameter(std::string_view& text, const XmlElement& piece, const XmlElement& use) {
  const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
  const std::string_view name(text.begin(), end);
  text.remove_prefix(name.size());
  // The piece's default is looked up even when the use gives a value, so a parameter has to be
  // declared on the piece.
  return use.Get(name, piece.Require(name));
}

// A sum of products of numbers and parameters, such as "height/2-20".
float Calculate(std::string_view text, const XmlElement& piece, const XmlElement& use) {
  // `term` is the product being built and `sum` holds the finished ones. With a height of 100,
  // "height/2-20" makes term 100, then 50; the minus moves 50 to sum and starts a term of -20,
  // giving 30.
  float sum = 0, term = 0;
  for (char operation = '+'; !text.empty();) {
    std::string_view word = text.substr(0, text.find_first_of("+-*/"));
    text.remove_prefix(word.size());
    if (word.empty() && (operation == '*' || operation == '/')) piece.Fail("a sign goes before the whole product");
    // A leading sign leaves an empty word, which counts as 0: "-5" is 0 and then a term of -5.
    // After * or / an empty word has already failed, so "2*-3" is refused.
    std::optional<float> value = word.empty() ? 0 : ToNumber<float>(word);
    if (!value) value = ToNumber<float>(TakeParameter(word, piece, use));
    if (!value) use.Fail("a parameter that the piece calculates with is not a number");
    if (operation == '*' || operation == '/') {
      term = operation == '*' ? term * *value : term / *value;
    } else {
      sum += std::exchange(term, operation == '-' ? -*value : *value);
    }
    if (!text.empty()) operation = text.front(), text.remove_prefix(1);
  }
  return sum + term;
}

// Fills "$parameter", "${parameter}" and "$(calculation)" in.
std::string FillIn(std::string_view text, const XmlElement& piece, const XmlElement& use) {
  std::string filled;
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    filled += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    // Without a bracket the name runs as far as letters, digits and underscores go, so a value
    // followed by letters needs one: "${size}px", as "$sizepx" would ask for the parameter sizepx.
    if (!text.starts_with('{') && !text.starts_with('(')) {
      filled += TakeParameter(text, piece, use);
      continue;
    }
    // The first closing bracket of either kind ends the part, so a calculation cannot contain
    // brackets of its own.
    const size_t close = text.find_first_of("})");
    if (close == text.npos) piece.Fail("a bracket after $ is not closed");
    std::string_view inside = text.substr(1, close - 1);
    filled += text[0] == '{' ? TakeParameter(inside, piece, use) : fmt::format("{}", Calculate(inside, piece, use));
    text.remove_prefix(close + 1);
  }
  return filled += text;
}

// An attribute that comes out empty is dropped, and so is an element whose "if" or "unless" says so.
void FillIn(Elements& elements, const XmlElement& piece, const XmlElement& use) {
  for (XmlElement& element : std::exchange(elements, {})) {
    bool isKept = true;
    for (auto& [name, value] : std::exchange(element.attributes, {})) {
      std::string filled = FillIn(value, piece, use);
      if (name == "if" || name == "unless") {
        // "if" keeps the element when the value is neither empty nor "false", and "unless" keeps
        // it in the opposite case. With both, both must agree. Neither is copied to the result.
        isKept &= (name == "if") == (!filled.empty() && filled != "false");
      } else if (!filled.empty() || value.empty()) {
        // An attribute that was already empty in the piece stays; only one that became empty by
        // filling in is lost.
        element.attributes.push_back({std::move(name), std::move(filled)});
      }
    }
    // Skipped before the text and children are filled in, so parameters used only in there are not
    // asked for.
    if (!isKept) continue;
    element.text = FillIn(element.text, piece, use);
    FillIn(element.children, piece, use);
    // A mistake is far more likely in the values than in the piece.
    element.file = use.file;
    element.line = use.line;
    elements.push_back(std::move(element));
  }
}

// Replaces the first slot in document order and returns at once, as the insertion invalidates the
// iterators. Any further slot stays and makes Expand fail. Without a slot, `content` is left
// untouched for the caller.
bool FillSlot(Elements& elements, Elements& content) {
  for (auto element = elements.begin(); element != elements.end(); ++element) {
    if (element->name == "slot") {
      elements.insert(elements.erase(element), std::move_iterator(content.begin()), std::move_iterator(content.end()));
      return true;
    }
    if (FillSlot(element->children, content)) return true;
  }
  return false;
}

class Expander {
 public:
  explicit Expander(Archive& archive) : m_archive(archive) {}

  // Appends to `out` because a use may yield several elements or none. `depth` counts nested uses,
  // not nested nodes.
  void Expand(XmlElement element, Elements& out, int depth) {
    if (element.name == "use") {
      if (depth > kDeepestUse) element.Fail("a piece uses itself");
      return Use(std::move(element), out, depth + 1);
    }
    if (HasOwnNode(element)) element = WrapInNode(std::move(element));
    if (element.name == "node") {
      // A wrapped component is met again here as a child, but its node attributes have moved to
      // the node, so it is not wrapped twice.
      for (XmlElement& child : std::exchange(element.children, {})) Expand(std::move(child), element.children, depth);
    } else if (!IsComponent(element)) {
      element.Fail("<" + element.name + "> is neither a node, a use nor a component");
    }
    out.push_back(std::move(element));
  }

 private:
  XmlElement FindPiece(const XmlElement& use) const {
    struct BuiltInPieces : std::map<std::string, std::optional<XmlElement>> {};
    // A piece in the template's own archive wins over a built-in one of the same name.
    const std::string entry = "pieces/" + use.Require("piece") + ".xml";
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an entry that the archive has reads
    if (&m_archive != &Resources::BuiltIn() && m_archive.Has(entry)) return *m_archive.ReadXml(entry);
    // A built-in piece is read once and then kept. The caller gets a copy, which it can fill in
    // without changing the kept one.
    std::optional<XmlElement>& piece = Global<BuiltInPieces>()[entry];
    if (!piece) piece = Resources::BuiltIn().ReadXml(entry);
    if (!piece) use.Fail("there is no piece " + use.Require("piece"));
    return *piece;
  }

  // What the use holds goes to the piece's <slot/>; its bare components, and all without a slot, go to the piece's
  // node.
  void Use(XmlElement use, Elements& out, int depth) {
    XmlElement piece = FindPiece(use);
    // Done before the use's content goes into the slot, so a "$" in that content is not read as a
    // parameter of this piece.
    FillIn(piece.children, piece, use);
    Elements content, rest;
    for (XmlElement& child : use.children) Expand(std::move(child), rest, depth);
    // Nodes go to `content`, while bare components return to `rest`, to be added to the piece's
    // node at the end.
    for (XmlElement& child : std::exchange(rest, {})) (IsComponent(child) ? rest : content).push_back(std::move(child));
    if (!FillSlot(piece.children, content)) std::ranges::move(content, std::back_inserter(rest));

    Elements body;
    // Slot content has been expanded before and passes through again unchanged, since it holds
    // only nodes with bare components.
    for (XmlElement& child : piece.children) Expand(std::move(child), body, depth);
    const bool isOneNode = body.size() == 1 && body[0].name == "node";
    for (const auto& attribute : use.attributes) {
      // Parameters of the piece have been used up by filling in. Of the others, only node
      // attributes are accepted, and only if the piece came out as one node: name="Ok" then
      // renames that node.
      if (attribute.name == "piece" || piece.Find(attribute.name)) continue;
      if (!isOneNode || !IsNodeAttribute(attribute.name)) use.Fail("the piece has no parameter " + attribute.name);
      SetAttribute(body[0], attribute);
    }
    // If the piece is not a single node, the leftovers stand beside its elements and so go to
    // whatever surrounds the use.
    std::ranges::move(rest, std::back_inserter(isOneNode ? body[0].children : body));
    std::ranges::move(body, std::back_inserter(out));
  }

  Archive& m_archive;
};

}  // namespace

XmlElement ExpandTemplate(XmlElement root, Archive& archive) {
  // Remembers the position for the error below, as `root` is moved away before it.
  const XmlElement place{.file = root.file, .line = root.line};
  Elements expanded;
  Expander(archive).Expand(std::move(root), expanded, 0);
  if (expanded.size() != 1 || expanded[0].name != "node") place.Fail("a template is one node");
  return std::move(expanded[0]);
}

}  // namespace fk
