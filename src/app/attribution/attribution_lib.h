#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/attribution_service.h"
#include "engine/scene/component.h"

namespace fk {

// Is told how the attribution service answered. Only a component can be one.
class IAttributionConversionEventListener {
 public:
  virtual void didReceiveConversionData(const std::string& conversionData) = 0;
  virtual void didReceiveConversionDataWithError(const std::string& error) = 0;

 protected:
  ~IAttributionConversionEventListener() = default;
};

// Passes the service's answers on, from a node below the listener's.
class AttributionLibTrackerCallbacks : public Component {
 public:
  bool isRecvConversionEvent() const {
    return didReceiveConversionDataEvent.HasSubscribers() || didReceiveConversionDataWithErrorEvent.HasSubscribers();
  }

  Event<const std::string&> didReceiveConversionDataEvent;
  Event<const std::string&> didReceiveConversionDataWithErrorEvent;
};

// The game's thin layer over the attribution service. No key is ever logged.
namespace AttributionLib {

using Values = AttributionService::Values;

inline constexpr char SDK_VERSION[] = "4.16.2";

inline bool IsEnable() { return true; }
void Initialize(const std::string& devKey);
void SetAppID(std::string appId);
void SetCurrencyCode(std::string currencyCode);
void SetCustomerUserID(std::string userId);
void SetAdditionalData(Values extendParams);
std::string GetAttributionDeviceUID();
void SetIsDebug(bool isDebug);
void SetIsSandboxForIOS(bool isSandbox);
void SetDeviceTrackingDisabled(bool isDisabled);
void SetCollectIMEIForAndroid(bool collects);
void SetCollectAndroidID(bool collects);

void SetConversionDataEvent(IAttributionConversionEventListener* listener);
AttributionLibTrackerCallbacks* GetCallbackObject(Node* parent);

void SendTrackEvent(const std::string& trackEventName, const Values& eventValues = {});
// From keys and values in turn. A key keeps its first value, and an odd last text is left out.
Values ConvertDictionaryParams(const std::vector<std::string>& eventKeyValues);

}  // namespace AttributionLib
}  // namespace fk
