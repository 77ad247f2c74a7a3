/*
 * Takes the attribution service from its start to its answer and sends events according to the
 * outcome. Initialize hands over the settings and starts the service; the answer arrives later in
 * one of the two didReceive methods, and both finish in Conclude. Milestones go through
 * SendOrQueue, which keeps them until a start succeeds, and the success sends them in the order
 * they came.
 */
#include "app/attribution/attribution_manager.h"

#include "app/attribution/analytics_settings.h"
#include "app/core/settings.h"
#include "app/state/game_state_hooks.h"

namespace fk {

void AttributionManager::Initialize(OnResult onSuccess, OnResult onError) {
  ClearCallbacks();
  if (IsInitialized()) return onError("初期化済みなので初期化処理は実行しません");
  Log::Info(Format("isEnable Attribution : {0}", AttributionLib::IsEnable()));

  // Set before the settings are loaded, because Conclude records an outcome only while a start is
  // in process.
  m_initState = InitState::InitializeProcess;
  const auto settings = Resources::Load<AnalyticsSettings>(ANALYTICS_SETTING_PATH);
  if (!settings) return Conclude(InitState::InitializeError, onError, "設定ファイルが存在しない");

  AttributionLib::SetAppID(settings->attribution.androidAppId);
  AttributionLib::SetCurrencyCode(settings->attribution.currencyCode);
  AttributionLib::SetCustomerUserID(Global<GameStateHooks>().storedUserCode());
  AttributionLib::SetConversionDataEvent(this);
  // The listener and both callbacks are in place before the service starts, so even an immediate
  // answer finds them.
  m_onInitSuccess = std::move(onSuccess);
  m_onInitError = std::move(onError);
  AttributionLib::Initialize(Global<Settings>().attributionDevKey);
}

void AttributionManager::didReceiveConversionData(const std::string& conversionData) {
  Log::Info("AttributionManager.didReceiveConversionData() : \n");
  // The state is completed before the callback runs, so events that the callback sends go out at
  // once, ahead of the queued ones.
  Conclude(InitState::InitializeCompleted, m_onInitSuccess, conversionData);
  if (!m_queueTrackingData || m_queueTrackingData->empty()) return;

  Log::Info(
      "AttributionManager.didReceiveConversionData() : 初期化前に送信しようとしたトラッキングデータを送信します。");
  for (const TrackingData& event : *m_queueTrackingData)
    AttributionLib::SendTrackEvent(event.eventName, event.eventValues);
  m_queueTrackingData.reset();
}

void AttributionManager::didReceiveConversionDataWithError(const std::string& error) {
  Log::Error("AttributionManager.didReceiveConversionDataWithError() : " + error);
  Conclude(InitState::InitializeError, m_onInitError, error);
}

// The callback is taken by value because it may be a copy of a member that ClearCallbacks empties.
// Clearing before the call also lets the callback start Initialize again without losing its new
// callbacks.
void AttributionManager::Conclude(InitState outcome, OnResult callback, const std::string& text) {
  if (m_initState == InitState::InitializeProcess) m_initState = outcome;
  ClearCallbacks();
  callback(text);
}

void AttributionManager::SendUseColorStoneTrack(std::string contentType, std::string contentId, int price,
                                                int quantity) {
  SendOrQueue({"af_initiated_checkout",
               {{"af_content_type", std::move(contentType)},
                {"af_content_id", std::move(contentId)},
                {"af_price", std::to_string(price)},
                {"af_quantity", std::to_string(quantity)}}});
}

void AttributionManager::SendTrack(const std::string& trackEventName, const AttributionLib::Values& eventValues) const {
  if (CheckTraking()) AttributionLib::SendTrackEvent(trackEventName, eventValues);
}

// Events are kept after a failed start too, and go out if a later one succeeds. Once the queue has
// been sent and reset, nothing is added to it.
void AttributionManager::SendOrQueue(TrackingData event) {
  if (CheckTraking()) {
    AttributionLib::SendTrackEvent(event.eventName, event.eventValues);
  } else if (m_queueTrackingData) {
    m_queueTrackingData->push_back(std::move(event));
  }
}

bool AttributionManager::CheckTraking() const {
  // The warning also appears for an event that SendOrQueue then keeps for later.
  if (!IsInitialized())
    Log::Warning("AttributionManager : 初期化が正常に完了していないため、トラックイベントは送信されません。");
  return IsInitialized();
}

}  // namespace fk
