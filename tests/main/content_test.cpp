/*
 * Reads the XML entries of the built-in archive and of the archives in the data folder's bundles,
 * and checks as templates those whose root is a node, a use or a known type.
 */
#include "tests/support/game_test.h"

namespace fk {
namespace {

class ContentTest : public GameTest {
 protected:
  static std::vector<std::shared_ptr<Archive>> Archives() {
    std::vector<std::shared_ptr<Archive>> archives{Resources::BuiltIn().shared_from_this()};
    for (const auto& file : std::filesystem::directory_iterator(Resources::DataFolder() / "bundles")) {
      archives.push_back(Archive::OpenFile(file));
    }
    return archives;
  }
};

// Every component, field, handler, reference, sprite, sound and text that a template names exists.
TEST_F(ContentTest, EveryTemplateIsSound) {
  SignIn();
  for (const std::shared_ptr<Archive>& archive : Archives()) {
    for (const std::string& entry : archive->Entries()) {
      if (!entry.ends_with(".xml")) continue;
      try {
        XmlElement root = *archive->ReadXml(entry);
        const bool isTemplate = root.name == "node" || root.name == "use" || TypeInfo::Named(root.name);
        if (isTemplate) Template(std::move(root), *archive).Check();
      } catch (const ContentError& error) {
        // ADD_FAILURE does not throw, so the loop goes on and one run can report several broken
        // entries.
        ADD_FAILURE() << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace fk
