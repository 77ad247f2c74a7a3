/*
 * Keeps a map of areas centered by the device's position. DisplayMap prepares the view once, then
 * repeats a pass and a pause. A pass updates the location, asks whether capture is possible here,
 * fetches the territory and shows it; a step that fails ends that pass only. Callback requests are
 * wrapped in Outcome so that the pass can await them in sequence. The previous area's id and
 * center decide whether the new one is faded and scrolled in.
 */
#include "screens/home/navi/ui_navi.h"

#include "app/core/logger.h"
#include "model/map/navi_model.h"
#include "net/client/api_define.h"
#include "screens/home/navi/ui_navi_area.h"
#include "screens/home/navi/ui_navi_map.h"
#include "screens/home/position/gps_manager.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

constexpr int kTextCategory = 3000;
constexpr int kIosLocationHint = 1;
constexpr int kAndroidLocationHint = 4;

// Whether a step of the cycle succeeded. A failure counts as handled, since the next pass tries again.
struct Outcome : Result<bool> {
  auto OnSuccess() const {
    // The callback keeps its own copy of the setter, so it does not depend on the Outcome object
    // that made it.
    return Unowned([deliver = Setter().function](const auto&...) { deliver(true); });
  }
  auto OnError() const {
    return Unowned([deliver = Setter().function](const auto&...) {
      deliver(false);
      return true;
    });
  }
};

float Latitude() { return GPSManager::instance()->LastLatitude(); }
float Longitude() { return GPSManager::instance()->LastLongitude(); }
const NaviModelInfo& Territory() { return NaviModel::GetModel()->TerritoryInfo(); }

Outcome UpdateLocation() {
  // Returned before the answer is in; the caller's co_await gets true or false when one of the
  // callbacks runs.
  Outcome outcome;
  GPSManager::instance()->UpdateLocation(outcome.OnSuccess(), outcome.OnError());
  return outcome;
}

Outcome CheckValidPosition() {
  Outcome outcome;
  NaviModel::GetModel()->RequestCheckCapture(Latitude(), Longitude(), outcome.OnSuccess(), outcome.OnError(), false);
  return outcome;
}

Outcome GetTerritory() {
  Outcome outcome;
  NaviModel::GetModel()->RequestTerritory(Latitude(), Longitude(), outcome.OnSuccess(), outcome.OnError());
  return outcome;
}

// How to turn the location service on.
std::string GetMessage() {
  switch (static_cast<ApiDefine::OS>(ApiDefine::GetOS())) {
    case ApiDefine::OS::Android: return MasterText(kTextCategory, kAndroidLocationHint);
    case ApiDefine::OS::iOS: return MasterText(kTextCategory, kIosLocationHint);
    case ApiDefine::OS::Windows: return "GPSの設定を有効にしてください.";
  }
  // A system without a case above gets an empty message.
  return {};
}

}  // namespace

FK_COMPONENT(UINavi, UIBase) {
  FK_FIELDS(m_updateMapDelay, m_areaRootWidget, m_areaGrid, m_areaPrefab, m_areaSizePanel, m_map, m_areaAlphaFadeTime,
            m_mapMoveTime, m_captureButton, m_disabledGpsMessage, m_disabledGpsMessageLabel, m_invalidPositionMessage);
  FK_HANDLERS(OnClickCapture, EndDisplayMap);
}

void UINavi::Open() {
  UIBase::Open();
  m_isDisplayComplete = false;
  StartDisplayMap();
}

void UINavi::Close() {
  UIBase::Close();
  m_isDisplayComplete = false;
}

void UINavi::StartDisplayMap() {
  // While a display routine is held, opening again starts no second loop and does not repeat Init.
  if (!m_displayMapCoroutine) m_displayMapCoroutine = StartRoutine(DisplayMap());
}

void UINavi::OnClickCapture() { UIManager::OpenUI(ResourceId::NaviCaptureConfirm); }

void UINavi::Init() {
  InitAreas();
  m_map->Init(Define::Map::NAVI_MAP_ZOOM, Define::Area::HEIGHT_METRES);
  m_map->ShowMarker(false);
  m_map->DeleteAllMap();
  m_areaRootWidget->SetAlpha(1);
  // An empty id means that no area has been shown yet, so the first one appears without a fade or
  // scroll.
  m_prevAreaId.clear();
  m_prevLatitude = m_prevLongitude = 0;
  SetCanNotCaptureMessage(false, false);
  // Has to follow the call above, which turns the button on when neither message applies. The
  // button then waits for the first successful check.
  m_captureButton->SetInteractable(false);
}

void UINavi::InitAreas() {
  const Vec2 size = m_areaSizePanel->ClipSize();
  // Only tops the list up to the number needed, so areas from an earlier Init are reused.
  CreateArea(VIEW_AREA_NUM);
  for (UINaviArea* area : m_areaList) area->Init(size);
  m_areaGrid->SetCellSize(size);
  m_areaGrid->Reposition();
}

void UINavi::CreateArea(std::size_t num) {
  while (m_areaList.size() < num) m_areaList.push_back(m_areaPrefab->Instantiate<UINaviArea>(m_areaGrid->GetNode()));
}

Routine UINavi::DisplayMap() {
  Init();
  while (true) {
    co_await FollowDevice();
    co_await Seconds(m_updateMapDelay);
  }
}

Routine UINavi::FollowDevice() {
  if (!co_await UpdateLocation()) {
    SetCanNotCaptureMessage(true, true);
    Logger::Warning("GPS更新に失敗しました");
    co_return;
  }

  // A failed check leaves the messages and the button as they were.
  if (!co_await CheckValidPosition()) co_return;
  const bool canCapture = NaviModel::GetModel()->CheckCaptureInfo().CanCapture;
  // The location works at this point, so only the position can rule out a capture. If it does, the
  // territory is not fetched and the map keeps its last state.
  SetCanNotCaptureMessage(false, !canCapture);
  if (!canCapture) co_return;

  if (!co_await GetTerritory()) {
    Logger::Warning("占領情報の取得に失敗しました");
    co_return;
  }
  co_await ShowArea();
}

Routine UINavi::ShowArea() {
  // Decided once, before the previous area is overwritten below, so the fade-out and the fade-in
  // go together.
  const bool hasMoved = IsChangeArea();
  if (hasMoved) {
    co_await FadeArea(1, 0);
    // Scrolls while the areas are invisible, so their old contents are not seen over the moving
    // map.
    co_await ScrollMap();
  }
  UpdateMap();
  DisplayTerritory();
  if (hasMoved) co_await FadeArea(0, 1);

  // Stored last, because the comparison and the scroll both need the area shown before.
  m_prevAreaId = Territory().AreaId;
  m_prevLatitude = Territory().CenterLatitude;
  m_prevLongitude = Territory().CenterLongitude;
  m_isDisplayComplete = true;
}

void UINavi::SetCanNotCaptureMessage(bool gpsDisable, bool invalidPosition) {
  m_disabledGpsMessage->SetActive(gpsDisable);
  if (gpsDisable) m_disabledGpsMessageLabel->SetText(GetMessage());
  // The GPS message takes precedence, so at most one of the two is visible, even when both flags
  // are set.
  m_invalidPositionMessage->SetActive(invalidPosition && !gpsDisable);
  m_captureButton->SetInteractable(!gpsDisable && !invalidPosition);
}

bool UINavi::IsChangeArea() const { return !m_prevAreaId.empty() && m_prevAreaId != Territory().AreaId; }

Routine UINavi::FadeArea(float startAlpha, float endAlpha) {
  for (float progress = 0;; co_await NextFrame()) {
    // The clamp makes the last step exactly 1, which ends the loop with endAlpha fully applied.
    // With a fade time of 0.5 and frames of 0.2, progress runs 0.4, 0.8, 1.
    progress = Clamp01(progress + Time::Delta() / m_areaAlphaFadeTime);
    m_areaRootWidget->SetAlpha(Lerp(startAlpha, endAlpha, progress));
    if (progress == 1) break;
  }
}

Routine UINavi::ScrollMap() {
  for (float progress = 0;; co_await NextFrame()) {
    progress = Clamp01(progress + Time::Delta() / m_mapMoveTime);
    // Moves from the previous center to the new one: from latitude 35 to 36, progress 0.5 gives
    // 35.5.
    CenterMapOn(Lerp(m_prevLatitude, Territory().CenterLatitude, progress),
                Lerp(m_prevLongitude, Territory().CenterLongitude, progress));
    if (progress == 1) break;
  }
}

void UINavi::CenterMapOn(float latitude, float longitude) {
  // The first pair is the map's center, the second the device's last known position, which is not
  // interpolated.
  m_map->DisplayMap(latitude, longitude, Latitude(), Longitude());
}

void UINavi::UpdateMap() {
  CenterMapOn(Territory().CenterLatitude, Territory().CenterLongitude);
  m_map->ShowMarker(true);
}

void UINavi::DisplayTerritory() {
  // Pairs areas and data by index, so both lists need VIEW_AREA_NUM entries; InitAreas sees to it
  // for m_areaList.
  for (std::size_t i = 0; i < VIEW_AREA_NUM; ++i) m_areaList[i]->UpdateTerritory(Territory().AreasInfo.AreaList[i]);
}

}  // namespace fk
