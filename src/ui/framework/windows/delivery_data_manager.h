#pragma once

#include <any>
#include <map>
#include <optional>

#include "app/core/singleton.h"
#include "ui/framework/windows/resource_id.h"

namespace fk {

// Where a screen leaves a record for the scene or window that it leads to.
class DeliveryDataManager : public Singleton<DeliveryDataManager> {
 public:
  enum class DeliveryKey { MonsterSceneState, EffectSceneState, ShopListWindow };

  void SetDeliveryData(DeliveryKey key, std::any data) { m_deliveryDataDictionary[key] = std::move(data); }
  // The record stays. One of another type counts as none.
  template <class T>
  std::optional<T> GetDeliveryData(DeliveryKey key) const {
    const auto found = m_deliveryDataDictionary.find(key);
    const T* data = found == m_deliveryDataDictionary.end() ? nullptr : std::any_cast<T>(&found->second);
    return data ? std::optional(*data) : std::nullopt;
  }
  void RemoveDeliveryData(DeliveryKey key) { m_deliveryDataDictionary.erase(key); }

 private:
  std::map<DeliveryKey, std::any> m_deliveryDataDictionary;
};

// The window that the monster scene opens in place of its menu.
struct MonsterSceneDeliveryData {
  ResourceId firstOpenWindow = ResourceId::MonsterMenuWindow;
};

// The effect that the effect scene plays, and what it shows around it.
struct EffectSceneDeliveryData {
  ResourceId firstOpenWindow = ResourceId::GachaSceneEffect;
  bool viewHeader = false;
  bool viewFooter = false;
  bool hideBackground = true;
};

}  // namespace fk
