#pragma once

#include "field/tutorial/tutorial_steps.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UINaviArea;
class UINaviMap;

// The map scene's window. It follows the device, shows the territory around it, and offers to capture the area.
class UINavi : public UIBase, public INaviDisplay {
  FK_TYPE(UINavi);

 public:
  static constexpr std::size_t VIEW_AREA_NUM = 9;

  void Open() override;
  void Close() override;
  void StartDisplayMap();
  void EndDisplayMap() { m_displayMapCoroutine.Stop(); }
  // Whether territory has been shown since the window opened.
  bool isDisplayComplete() const override { return m_isDisplayComplete; }

  void OnClickCapture();

 private:
  void Init();
  void InitAreas();
  void CreateArea(std::size_t num);
  Routine DisplayMap();
  Routine FollowDevice();
  Routine ShowArea();
  void SetCanNotCaptureMessage(bool gpsDisable, bool invalidPosition);
  bool IsChangeArea() const;
  Routine FadeArea(float startAlpha, float endAlpha);
  Routine ScrollMap();
  void CenterMapOn(float latitude, float longitude);
  void UpdateMap();
  void DisplayTerritory();

  float m_updateMapDelay = 5;
  Ref<Panel> m_areaRootWidget;
  Ref<Grid> m_areaGrid;
  TemplatePtr m_areaPrefab;
  Ref<Panel> m_areaSizePanel;
  Ref<UINaviMap> m_map;
  float m_areaAlphaFadeTime = 0.5f;
  float m_mapMoveTime = 0.5f;
  Ref<Button> m_captureButton;
  Ref<Node> m_disabledGpsMessage;
  Ref<Label> m_disabledGpsMessageLabel;
  Ref<Node> m_invalidPositionMessage;

  RoutineHandle m_displayMapCoroutine;
  std::vector<Ref<UINaviArea>> m_areaList;
  // The area that was shown last, and its centre.
  std::string m_prevAreaId;
  float m_prevLatitude = 0;
  float m_prevLongitude = 0;
  bool m_isDisplayComplete = false;
};

}  // namespace fk
