#pragma once

#include "battle/protocol/messages.h"
#include "field/tutorial/mask_interactable_area.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// The centre of one of the field's cells, in rates of the screen.
Vec2 CellRatePosition(CellId cellId);

// A shade over its whole rectangle but for one soft-edged hole.
class MaskShade : public Widget {
  FK_TYPE(MaskShade);

 public:
  // In rates of the rectangle; a size of 0 is no hole.
  void SetMaskArea(Vec2 origin, Vec2 size) { m_maskArea = Rect::Around(origin, size); }
  void Draw(Canvas& canvas) override;

 private:
  Rect m_maskArea;
  float m_clearMargin = 0;
  float m_feather = 0;
};

// The window that takes every touch outside its hole, and darkens the screen unless it is invisible.
class FilterTutorialMask : public UIBase {
  FK_TYPE(FilterTutorialMask);

 public:
  using CutHole = Callback<void(FilterTutorialMask&)>;
  static constexpr size_t MASK_MAX = 1;

  // Puts the window up afresh, with the hole that the callback makes, if any.
  static void Cover(bool isInvisible, CutHole cutHole = nullptr);
  static void Uncover();

  void Reset() { areaMgr.Clear(); }
  // The hole's centre and size, in rates of the screen.
  void CreateArea(Vec2 origin, Vec2 size);
  void CreateAreaAtCell(CellId cellIndex, uint32_t cellSize);
  void Display(bool isInvisible);

  MaskInteractableAreaMgr areaMgr;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<MaskShade> m_maskSprite;
};

}  // namespace fk
