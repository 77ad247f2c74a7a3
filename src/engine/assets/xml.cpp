/*
 * Parses a document with pugixml and copies it into XmlElements, which outlive the parser's own
 * tree. The elements of a document share one file name, and each carries its line, so that Fail
 * can point to the place.
 */
#include "engine/assets/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace fk {
namespace {

// Convert calls itself for each level, so this bounds the stack. The root has depth 0, and depth
// 101 fails.
constexpr int kDeepestNesting = 100;

// Counts lines while the document is walked from its start to its end.
struct Converter {
  // Goes on from the last offset, so that each line break is counted once. This needs offsets in
  // rising order: an earlier one, or the -1 of an unknown place, gives the current line again.
  int LineAt(ptrdiff_t offset) {
    const size_t target = std::clamp<ptrdiff_t>(offset, counted, source.size());
    line += static_cast<int>(std::count(source.begin() + counted, source.begin() + target, '\n'));
    counted = target;
    return line;
  }

  XmlElement Convert(const pugi::xml_node& node, int depth) {
    XmlElement element{
        .name = node.name(), .text = node.text().get(), .file = file, .line = LineAt(node.offset_debug())};
    if (depth > kDeepestNesting) element.Fail("nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
      // Comments and text are not children here; an element's text is its first run only.
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
    }
    return element;
  }

  std::string_view source;
  std::shared_ptr<const std::string> file;
  size_t counted = 0;
  int line = 1;
};

}  // namespace

XmlElement XmlElement::Parse(std::string_view source, std::string fileName) {
  Converter converter{source, std::make_shared<const std::string>(std::move(fileName))};
  pugi::xml_document document;
  // The parser works on a copy, so the line breaks that LineAt counts in the source stay as they
  // were.
  const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
  if (!result) XmlElement{.file = converter.file, .line = converter.LineAt(result.offset)}.Fail(result.description());
  return converter.Convert(document.document_element(), 0);
}

const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

// The fallback is for a missing attribute only; an empty value is returned as it is.
std::string XmlElement::Get(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string(fallback);
}

const std::string& XmlElement::Require(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  if (!value) Fail(fmt::format("<{}> needs the attribute {}", name, attribute));
  return *value;
}

void XmlElement::Fail(std::string_view reason) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, reason));
}

}  // namespace fk
