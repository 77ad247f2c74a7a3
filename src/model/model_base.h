#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"
#include "net/client/api_callbacks.h"

namespace fk {

// Marks a class as one that the registry can hold.
class ModelBase : public std::enable_shared_from_this<ModelBase> {
 public:
  ModelBase() = default;
  ModelBase(const ModelBase&) = delete;
  ModelBase& operator=(const ModelBase&) = delete;
  virtual ~ModelBase() = default;

 protected:
  // A success callback that keeps this model alive while it runs. A reply that comes after the model was dropped
  // belongs to the last visit of the title, and is ignored.
  template <class Apply>
  auto WhileAlive(Apply apply) {
    return Unowned([model = weak_from_this(), apply = std::move(apply)](const auto& reply) {
      if (const auto alive = model.lock()) apply(reply);
    });
  }
};

// The one instance of each model, made on first use and dropped with all the others at the title.
class ModelDatabase {
 public:
  static std::shared_ptr<ModelBase> GetModel(std::type_index type, std::shared_ptr<ModelBase> (*create)());
  static void ModelAllDelete();

 private:
  std::unordered_map<std::type_index, std::shared_ptr<ModelBase>> m_modelDic;
};

// Gives a model its `GetModel()`.
template <class Derived>
class Model : public ModelBase {
 public:
  static std::shared_ptr<Derived> GetModel() {
    const auto create = []() -> std::shared_ptr<ModelBase> { return std::make_shared<Derived>(); };
    return std::static_pointer_cast<Derived>(ModelDatabase::GetModel(typeid(Derived), create));
  }
};

// A model that announces its changes.
template <class Derived>
class ObservableModel : public Model<Derived> {
 public:
  Event<Derived&> OnChange;

  void Refresh() { OnChange(static_cast<Derived&>(*this)); }

 protected:
  // The usual order on success: the model is updated, the caller is called back, the change is announced.
  template <class Reply, class Update>
  ApiSuccess<Reply> UpdateThenRefresh(ApiSuccess<Reply> onSuccess, Update update) {
    return this->WhileAlive([this, onSuccess, update](const Reply& reply) {
      update(reply);
      onSuccess(reply);
      Refresh();
    });
  }
};

}  // namespace fk
