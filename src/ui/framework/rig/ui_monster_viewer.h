#pragma once

#include <memory>

#include "ui/framework/rig/rig_model.h"

namespace fk {

struct MonsterData;

// Loads the large rig of a species into a model, which is hidden until then and idles afterwards.
class UIMonsterViewer : public Component {
  FK_TYPE(UIMonsterViewer);

 public:
  RigModel* MonsterModel() const { return m_monsterModel; }
  void SetMonsterModel(RigModel* model) { m_monsterModel = model; }

  // An unknown species changes nothing. The latest request wins.
  void SetModel(int mstMonsterId);
  void SetModel(const std::shared_ptr<MonsterData>& monsterData);

 private:
  void Show(SkeletonDataPtr data);

  Ref<RigModel> m_monsterModel;
  Lifetime m_loading;
};

}  // namespace fk
