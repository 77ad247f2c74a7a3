#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/api.h"

namespace fk {

// Lets code find nodes of a template by number.
class UIReferenceList : public Component {
  FK_TYPE(UIReferenceList);

 public:
  // Null outside the list.
  Node* GetReferenceObject(int index) const;

  std::vector<Ref<Node>> ReferenceObjects;
};

// Lets code find nodes by a key. In a template: <entry key="Label" object="Row/Name"/>.
class UIReferenceDictionary : public Component {
  FK_TYPE(UIReferenceDictionary);

 public:
  struct Entry {
    FK_TYPE(Entry);

    std::string key;
    Ref<Node> object;
  };

  // Null for an unknown key.
  Node* GetReferenceObject(const std::string& key) const;

  std::map<std::string, Ref<Node>> ReferenceObjects;

 private:
  void AddEntry(const Entry& entry) { ReferenceObjects[entry.key] = entry.object; }
};

}  // namespace fk
