/*
 * Wraps switching nodes on and off, finding components and loading templates so that a null node
 * or missing asset gives a null result or no action. LoadAndInstantiate builds on LoadSafePrefab,
 * which does the logging, so a failed load is reported once. Callers must still check the returned
 * pointers.
 */
#pragma once

#include <string>

#include "app/core/logger.h"
#include "app/widgets/ui_utility.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"

// Work on nodes and built-in templates that tolerates their absence.
namespace fk::MonoExtensions {

inline void SafeSetActive(Node* obj, bool isActive) { UIUtility::SetActive(obj, isActive); }
inline void SafeSetActive(Component* comp, bool isActive) { UIUtility::SetActive(comp, isActive); }
// Items may be node or component pointers, as overload resolution picks the matching
// SafeSetActive; null items are skipped.
void SafeSetObjectsActive(const auto& list, bool isActive) {
  for (const auto& obj : list) SafeSetActive(obj, isActive);
}

template <class T>
T* AddSingleComponent(Node* obj) {
  return obj ? obj->GetOrAdd<T>() : nullptr;
}

template <class T>
T* GetSafeComponent(Node* obj) {
  T* component = obj ? obj->Get<T>() : nullptr;
  // A null node and a node without the component log the same error.
  if (!component) Logger::Error(TypeName(typeid(T)) + "というコンポネントがない！");
  return component;
}

inline TemplatePtr LoadSafePrefab(const std::string& prefName) {
  TemplatePtr prefab = Resources::Load<Template>(prefName);
  if (!prefab) Logger::Error(prefName + "が見つかりません");
  return prefab;
}

inline Node* LoadAndInstantiate(const std::string& resourcePath) {
  const TemplatePtr prefab = LoadSafePrefab(resourcePath);
  return prefab ? prefab->Instantiate() : nullptr;
}

}  // namespace fk::MonoExtensions
