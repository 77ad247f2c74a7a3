#pragma once

#include <span>

#include "app/core/define.h"

namespace fk {

// Where one kind of field effect comes from, and where it is drawn.
template <class Kind>
struct EffectRow {  // NOLINT(clang-analyzer-optin.performance.Padding): a few dozen constant rows, in reading order
  Kind kind;
  const char* bundle;
  const char* asset;
  const char* panelName;
  int depth;
  const char* sortingLayer;
  int sortOrder = 0;
};

// Every kind that a field registers with EffectMgr, in the order in which it asks for them.
std::span<const EffectRow<Define::Effect::Rig>> RigEffectTable();
std::span<const EffectRow<Define::Effect::Prefab>> PrefabEffectTable();

}  // namespace fk
