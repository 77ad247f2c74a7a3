/*
 * Refuses a page that would be too costly to lay out, by throwing before the layout library sees
 * it. Cheap scans of the raw text come first, so that the parser only gets input of bounded size,
 * and its tree is then walked with the depth carried down.
 */
#include "engine/web/html_limits.h"

#include <gumbo.h>

#include <cstdlib>

namespace fk {
namespace {

constexpr size_t kMostBytes = 1 << 20;
// The parser frees its tree recursively, so even it needs a bound on the depth.
constexpr int kMostTags = 20000;
constexpr int kDeepest = 128;
// Each table within a table multiplies the time that layout takes.
constexpr int kDepthOfTable = 16;
constexpr long kWidestSpan = 100;

void Check(const GumboElement& element, int depth) {
  // With tables nested through tbody, tr and td, each level adds 16 + 3. Below html and body, six
  // levels reach 2 + 6 * 19 = 116, and a seventh table makes 132, which is refused.
  depth += element.tag == GUMBO_TAG_TABLE ? kDepthOfTable : 1;
  if (depth > kDeepest) throw std::runtime_error("the page is nested too deeply");
  for (const char* name : {"colspan", "rowspan"}) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    const long span = attribute ? std::strtol(attribute->value, nullptr, 10) : 1;
    // Text that is no number reads as 0 and passes, and a number too big for a long is clamped and
    // refused.
    if (span < 0 || span > kWidestSpan) throw std::runtime_error(fmt::format("a cell's {} is out of range", name));
  }
  for (const void* child : std::span(element.children.data, element.children.length)) {
    const GumboNode& node = *static_cast<const GumboNode*>(child);
    if (node.type == GUMBO_NODE_ELEMENT) Check(node.v.element, depth);
  }
}

}  // namespace

void CheckHtmlLimits(const std::string& html) {
  if (html.size() > kMostBytes || std::ranges::count(html, '<') > kMostTags) {
    throw std::runtime_error("the page is too large");
  }
  // The layout gets the text as a C string, which would end at the first zero byte.
  if (html.find('\0') != std::string::npos) throw std::runtime_error("the page is not text");
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  const auto free = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
  const std::unique_ptr<GumboOutput, decltype(free)> parsed(
      gumbo_parse_with_options(&options, html.data(), html.size()), free);
  Check(parsed->root->v.element, 0);
}

}  // namespace fk
