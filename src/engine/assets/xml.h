#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

// Something is wrong with a piece of content; the message names the file.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An element of a content file, which knows where it was written.
struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  // The document's root element. Throws ContentError.
  static XmlElement Parse(std::string_view source, std::string fileName);

  const std::string* Find(std::string_view attribute) const;
  std::string Get(std::string_view attribute, std::string_view fallback = {}) const;
  const std::string& Require(std::string_view attribute) const;
  // Throws a ContentError that begins with the file and line.
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string name;
  std::string text;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace fk
