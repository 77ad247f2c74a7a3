#pragma once

#include <optional>
#include <vector>

#include "battle/protocol/messages.h"
#include "field/tutorial/filter_tutorial_mask.h"
#include "field/tutorial/touch_helper_icon_mgr.h"
#include "field/tutorial/tutorial_state.h"
#include "ui/framework/windows/resource_id.h"

// The steps that guide the player through any screen. Points and sizes are rates of the design screen, from its bottom
// left.
namespace fk {

class UITutorialDialog;

// Puts the mask up, with or without a hole, or takes it down. With `isWait` it lasts until a button is tapped.
class FilterMaskTutorialState : public ITutorialState {
 public:
  FilterMaskTutorialState(bool isAllScreen, bool isInvisible)
      : m_isAllScreen(isAllScreen), m_isInvisible(isInvisible) {}
  FilterMaskTutorialState(Vec2 origin, Vec2 size, bool isInvisible, bool isWait);
  FilterMaskTutorialState(CellId cellId, uint32_t cellSize, bool isInvisible, bool isWait);

  void Begin() override;
  void Update() override;

 private:
  bool m_isAllScreen = true;
  bool m_isInvisible = false;
  bool m_isWait = false;
  FilterTutorialMask::CutHole m_cutHole;
};

// Takes the mask down.
class ClearFilterTutorialState : public ITutorialState {
 public:
  void Begin() override;
};

// Blocks every touch for some seconds.
class WaitIntervalTutorialState : public ITutorialState {
 public:
  explicit WaitIntervalTutorialState(float interval) : m_interval(interval) {}
  void Begin() override;

 private:
  float m_interval;
  RoutineHandle m_timer;
};

// Waits until a window has opened, or until it is closed or absent.
class WaitForWindowTutorialState : public ITutorialState {
 public:
  enum class Mode { OPEN, CLOSE };

  WaitForWindowTutorialState(ResourceId wndResourceId, Mode mode) : m_wndResourceId(wndResourceId), m_mode(mode) {}
  void Update() override;

 private:
  ResourceId m_wndResourceId;
  Mode m_mode;
};

// What the lessons ask of the map's window.
class INaviDisplay {
 public:
  virtual bool isDisplayComplete() const = 0;

 protected:
  ~INaviDisplay() = default;
};

// Blocks every touch until the map shows its territory.
class WaitForNaviTutorialState : public ITutorialState {
 public:
  void Begin() override;
  void Update() override;
};

// Shows a stage's picture and text until the player taps OK. A dialog that cannot be shown is logged and passed over.
class DialogTutorialState : public ITutorialState {
 public:
  explicit DialogTutorialState(Define::TutorialID tutorialId) : m_tutorialId(tutorialId) {}
  void Begin() override;

 private:
  Routine Show();
  void GiveUp(const std::string& error);

  Define::TutorialID m_tutorialId;
};

// Sets the hand going, which then plays on by itself; the mode NONE stops it.
class TouchAssistIconTutorialState : public ITutorialState {
 public:
  using Mode = TouchHelperIconMgr::Mode;

  explicit TouchAssistIconTutorialState(Mode mode) : m_mode(mode) {}
  TouchAssistIconTutorialState(Mode mode, float duration, std::vector<Vec2> movePath)
      : m_mode(mode), m_duration(duration), m_movePath(std::move(movePath)) {}
  TouchAssistIconTutorialState(Mode mode, float duration, std::vector<CellId> cellIds)
      : m_mode(mode), m_duration(duration), m_cellIds(std::move(cellIds)) {}

  bool isDone() const override { return true; }
  void Begin() override;

 private:
  Mode m_mode;
  float m_duration = 0;
  std::vector<Vec2> m_movePath;
  std::vector<CellId> m_cellIds;
};

// Records the player's next stage on the server.
class UpdateTutorialState : public ITutorialState {
 public:
  explicit UpdateTutorialState(Define::TutorialID nextTutorialId) : m_nextTutorialId(nextTutorialId) {}
  void Begin() override;

 private:
  Define::TutorialID m_nextTutorialId;
};

// Goes to the scene of the player's stage, unless that is this one.
class ChangeSceneTutorialState : public ITutorialState {
 public:
  void Begin() override;
};

}  // namespace fk
