/*
 * Turns the game's milestones into named events with text values for the attribution service. The
 * shop and gacha methods all come down to SendUseColorStoneTrack, and like the other milestones
 * that one ends in SendOrQueue. Whether an event leaves at once hangs on m_initState, which
 * Initialize sets in process and the service's answer then completes or fails.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/attribution/attribution_lib.h"
#include "app/core/singleton.h"
#include "app/util/format.h"
#include "engine/core/log.h"

namespace fk {

// Starts the attribution service and reports the player's milestones, holding them back until it has answered.
class AttributionManager : public MonoSingleton<AttributionManager>, public IAttributionConversionEventListener {
 public:
  // InitializeCompleted is final, since Initialize turns back once it is reached. From
  // InitializeError a new call to Initialize may try again.
  enum class InitState { Invalid, InitializeProcess, InitializeCompleted, InitializeError };
  using OnResult = Callback<void(const std::string&)>;

  static constexpr char ANALYTICS_SETTING_PATH[] = "Analytics/AnalyticsSettings";
  // These go out as the content type of a colour stone purchase, to tell what the stones were
  // spent on.
  static constexpr char INITIATE_TYPE_ITEMSHOP[] = "item_shop";
  static constexpr char INITIATE_TYPE_BOXSHOP[] = "box_shop";
  static constexpr char INITIATE_TYPE_GACHA[] = "gacha";
  static constexpr char INITIATE_TYPE_EXTENDBOX[] = "extend_box";

  // When the service is initialized already or the settings are missing, `onError` runs within the
  // call. Otherwise the outcome comes with the service's answer.
  void Initialize(OnResult onSuccess, OnResult onError);
  InitState InitializeState() const { return m_initState; }
  bool IsInitialized() const { return m_initState == InitState::InitializeCompleted; }
  bool IsErrorState() const { return m_initState == InitState::InitializeError; }
  // Forgets both without running them. A start that is under way goes on.
  void ClearCallbacks() { m_onInitSuccess = m_onInitError = nullptr; }

  void SendCreateUserTrack() { SendOrQueue({"af_complete_registration"}); }
  void SendLoginTrack() { SendOrQueue({"af_login"}); }
  void SendTutorialCompletedTrack(bool isComplete) {
    SendOrQueue({"af_tutorial_completion", {{"af_success", Format("{0}", isComplete)}}});
  }
  void SendUseColorStoneTrack(std::string contentType, std::string contentId, int price, int quantity);
  // These take the models' records, whose types lie above this layer.
  void SendItemShopTrack(const auto& itemShopInfo) {
    SendUseColorStoneTrack(INITIATE_TYPE_ITEMSHOP, std::to_string(itemShopInfo.Id), itemShopInfo.Price, 1);
  }
  void SendBoxShopTrack(const auto& boxShopInfo) {
    SendUseColorStoneTrack(INITIATE_TYPE_BOXSHOP, std::to_string(boxShopInfo.Id), boxShopInfo.Price, 1);
  }
  void SendGachaTrack(const auto& gachaInfo, int streakCount) {
    // Only a gacha paid for with colour stones is reported. For another price type nothing is sent
    // or queued, and the error log tells of it.
    if (gachaInfo.PriceType != decltype(gachaInfo.PriceType)::ColorStone) {
      return Log::Error(Format("トラッキング対象外の消費タイプ : PriceType = {0}", gachaInfo.PriceType));
    }
    SendUseColorStoneTrack(INITIATE_TYPE_GACHA, std::to_string(gachaInfo.MstGachaId), gachaInfo.Price, streakCount);
  }
  // Dropped, not held back, while the service has not answered.
  void SendTrack(const std::string& trackEventName, const AttributionLib::Values& eventValues) const;
  // Logs a warning when the answer is no; IsInitialized asks the same silently.
  bool CheckTraking() const;

  void didReceiveConversionData(const std::string& conversionData) override;
  void didReceiveConversionDataWithError(const std::string& error) override;

 private:
  // One event as it will be sent, so that the queue needs no knowledge of the milestone behind it.
  struct TrackingData {
    std::string eventName;
    AttributionLib::Values eventValues;
  };

  void SendOrQueue(TrackingData event);
  void Conclude(InitState outcome, OnResult callback, const std::string& text);

  // Changed only by Initialize and Conclude.
  InitState m_initState = InitState::Invalid;
  // Gone for good once it has been sent.
  std::optional<std::vector<TrackingData>> m_queueTrackingData = std::vector<TrackingData>();
  // Held from a start until its answer. Conclude clears both, so one start runs at most one of
  // them.
  OnResult m_onInitSuccess, m_onInitError;
};

}  // namespace fk
