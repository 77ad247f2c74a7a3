/*
 * Fills two hooks of the web client with lambdas that look up their model on each call, so neither
 * keeps hold of a model that the title drops.
 */
#include "model/model_api_hooks.h"

#include "engine/core/global.h"
#include "model/master/text_master_model.h"
#include "model/storage/local_data_model.h"
#include "net/client/api_hooks.h"

namespace fk {

void BindModelApiHooks() {
  ApiHooks& hooks = Global<ApiHooks>();
  hooks.GetText = [](int category, int key) { return TextMasterModel::GetModel()->GetText(category, key); };
  hooks.StoredResourceVersion = [] {
    return LocalDataModel::GetModel()->GetValue(LocalDataModel::kLocalResourceVersion);
  };
}

}  // namespace fk
