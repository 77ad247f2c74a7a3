/*
 * Looks nodes up by position or by key and gives null when there is no match; a key entered twice
 * keeps its last node, since AddEntry assigns through the map's operator[].
 */
#include "ui/framework/widgets/ui_references.h"

namespace fk {

FK_COMPONENT(UIReferenceList, Component) { FK_FIELDS(ReferenceObjects); }
FK_RECORD(UIReferenceDictionary::Entry) { FK_FIELDS(key, object); }
FK_COMPONENT(UIReferenceDictionary, Component) { FK_PROPERTY("entry", AddEntry); }

Node* UIReferenceList::GetReferenceObject(int index) const {
  return index >= 0 && index < std::ssize(ReferenceObjects) ? ReferenceObjects[index].Get() : nullptr;
}

Node* UIReferenceDictionary::GetReferenceObject(const std::string& key) const {
  const auto found = ReferenceObjects.find(key);
  return found == ReferenceObjects.end() ? nullptr : found->second.Get();
}

}  // namespace fk
