#include "model/model_base.h"

#include <utility>

#include "engine/core/global.h"

namespace fk {

std::shared_ptr<ModelBase> ModelDatabase::GetModel(std::type_index type, std::shared_ptr<ModelBase> (*create)()) {
  auto& model = Global<ModelDatabase>().m_modelDic[type];
  if (!model) model = create();
  return model;
}

void ModelDatabase::ModelAllDelete() {
  // The models die only once the registry is empty, in case a subscriber that dies with one asks for another.
  const auto dropped = std::exchange(Global<ModelDatabase>().m_modelDic, {});
}

}  // namespace fk
