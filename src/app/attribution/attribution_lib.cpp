/*
 * Passes the game's calls on to the one global attribution service. The setters only store a value
 * there, while Initialize starts the service. Answers come back by way of a callback component
 * found or made below the listener's node: the service raises that component's events, and those
 * call the listener.
 */
#include "app/attribution/attribution_lib.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace fk::AttributionLib {
namespace {

AttributionService& Service() { return Global<AttributionService>(); }

}  // namespace

void Initialize(const std::string& devKey) { Service().Start(devKey); }
void SetAppID(std::string appId) { Service().appId = std::move(appId); }
void SetCurrencyCode(std::string currencyCode) { Service().currencyCode = std::move(currencyCode); }
void SetCustomerUserID(std::string userId) { Service().customerUserId = std::move(userId); }
void SetAdditionalData(Values extendParams) { Service().additionalData = std::move(extendParams); }
std::string GetAttributionDeviceUID() { return Service().DeviceId(); }
void SetIsDebug(bool isDebug) { Service().isDebug = isDebug; }
void SetIsSandboxForIOS(bool isSandbox) { Service().isSandbox = isSandbox; }
void SetDeviceTrackingDisabled(bool isDisabled) { Service().isTrackingDisabled = isDisabled; }
void SetCollectIMEIForAndroid(bool collects) { Service().collectsImei = collects; }
void SetCollectAndroidID(bool collects) { Service().collectsAndroidId = collects; }

void SetConversionDataEvent(IAttributionConversionEventListener* listener) {
  // A cast across to another base: the listener interface is not a component itself, so this gives
  // null unless the object is both. The component is needed for its node and to bind the callbacks
  // to.
  const auto* component = dynamic_cast<Component*>(listener);
  if (!component) return Log::Error("IAttributionConversionEventListener must be implemented on a component class");

  AttributionLibTrackerCallbacks* callbacks = GetCallbackObject(component->GetNode());
  // A later call finds the same callback object, and subscribing to it again would deliver each
  // answer twice.
  if (!callbacks->isRecvConversionEvent()) {
    callbacks->didReceiveConversionDataEvent +=
        Bind(component, [listener](const std::string& data) { listener->didReceiveConversionData(data); });
    callbacks->didReceiveConversionDataWithErrorEvent +=
        Bind(component, [listener](const std::string& error) { listener->didReceiveConversionDataWithError(error); });
  }
  Service().onConversionData = Bind(callbacks, callbacks->didReceiveConversionDataEvent);
  Service().onConversionError = Bind(callbacks, callbacks->didReceiveConversionDataWithErrorEvent);
}

// The parent must not be null. Asking again gives the same object, since the one made here is
// found below the parent the next time.
AttributionLibTrackerCallbacks* GetCallbackObject(Node* parent) {
  auto* found = parent->GetInChildren<AttributionLibTrackerCallbacks>();
  return found ? found : Node::Create("AttributionTrackerCallbacks", parent)->Add<AttributionLibTrackerCallbacks>();
}

void SendTrackEvent(const std::string& trackEventName, const Values& eventValues) {
  // The log gets the event's name but not its values.
  Log::Info("SendTrackEvent() >> " + trackEventName);
  Service().TrackEvent(trackEventName, eventValues);
}

// The texts a, 1, a, 2, b give the single pair a = 1: the second a is a duplicate and b has no
// value, and each of the two is warned about.
Values ConvertDictionaryParams(const std::vector<std::string>& eventKeyValues) {
  if (eventKeyValues.size() % 2 != 0) Log::Warning("パラメータの数が奇数。最後のパラメータは省略されます。");
  Values values;
  // Written as i + 1 < size, this also holds for an empty list, where size - 1 would wrap around.
  for (size_t i = 0; i + 1 < eventKeyValues.size(); i += 2) {
    const std::string &key = eventKeyValues[i], &value = eventKeyValues[i + 1];
    if (std::ranges::count(values, key, &Values::value_type::first) == 0) {
      values.emplace_back(key, value);
    } else {
      Log::Warning(fmt::format("keyが重複。次のパラメータの送信は無視されます。 : {} = {}", key, value));
    }
  }
  return values;
}

}  // namespace fk::AttributionLib
