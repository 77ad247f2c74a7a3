/*
 * Covers the screen with a window that blocks touches and can leave one hole for the player to
 * press. Cover clears the old hole, lets the caller cut a new one and then displays the result, in
 * that order, because Display reads the stored area. The picture and the blocking are separate:
 * MaskShade draws the shade, while areaMgr builds the colliders.
 */
#include "field/tutorial/filter_tutorial_mask.h"

#include "app/widgets/widget_extensions.h"
#include "field/board/cell_view_panel.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(MaskShade, Widget) { FK_FIELDS(m_clearMargin, m_feather); }
FK_COMPONENT(FilterTutorialMask, UIBase) { FK_FIELDS(m_maskSprite); }

Vec2 CellRatePosition(CellId cellId) {
  return WidgetExtensions::ToWidgetPos(CellViewPanel::instance()->GetCell(cellId)->GetNode()->WorldPosition());
}

// Spokes fan out from the hole's corners: clear at first, then fading in, then solid to beyond the screen.
void MaskShade::Draw(Canvas& canvas) {
  const Rect area = LocalRect();
  if (m_maskArea.IsEmpty()) return canvas.DrawQuad(nullptr, area, Canvas::kWholeUv, {GetColor()});

  constexpr int kSpokesPerCorner = 6, kSpokes = 4 * kSpokesPerCorner, kPointsPerSpoke = 3;
  const Rect& hole = m_maskArea;
  const Vec2 corners[] = {
      {hole.right, hole.top}, {hole.left, hole.top}, {hole.left, hole.bottom}, {hole.right, hole.bottom}};
  std::vector<MeshVertex> vertices;
  std::vector<int> triangles;
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    const int corner = spoke / kSpokesPerCorner;
    // Each corner sweeps a quarter turn in five steps: spoke 8 belongs to corner 1 and points at
    // (1 + 2/5) * 90 = 126 degrees. The last spoke of a corner and the first of the next share a
    // direction, so the strip between them runs parallel to the hole's side.
    const float angle = (corner + spoke % kSpokesPerCorner / (kSpokesPerCorner - 1.f)) * kPi / 2;
    const Vec2 root = Vec2(area.left, area.bottom) + corners[corner] * area.Size();
    const Vec2 direction(std::cos(angle), std::sin(angle));
    vertices.push_back({root + direction * m_clearMargin, {}, GetColor().WithAlpha(0)});
    vertices.push_back({root + direction * (m_clearMargin + m_feather), {}, GetColor()});
    // Width plus height is longer than the diagonal, so the outer end lies past the edge whatever
    // the angle, for a hole inside the rectangle.
    vertices.push_back({root + direction * (area.Width() + area.Height()), {}, GetColor()});
    for (int band = 0; band + 1 < kPointsPerSpoke; ++band) {
      // The modulo joins the last spoke to the first and closes the ring. Nothing is drawn inside
      // the inner points, which leaves the hole open.
      const int here = spoke * kPointsPerSpoke + band, next = (spoke + 1) % kSpokes * kPointsPerSpoke + band;
      triangles.insert(triangles.end(), {here, here + 1, next, next, here + 1, next + 1});
    }
  }
  canvas.DrawMesh(nullptr, vertices, triangles);
}

void FilterTutorialMask::Cover(bool isInvisible, CutHole cutHole) {
  UIManager::CreateUI<FilterTutorialMask>(ResourceId::TutorialFilterMask, Unowned([=](FilterTutorialMask* mask) {
                                            if (!mask) return;
                                            mask->Reset();
                                            cutHole(*mask);
                                            mask->Display(isInvisible);
                                          }));
}

void FilterTutorialMask::Uncover() { UIManager::CloseUI(ResourceId::TutorialFilterMask); }

void FilterTutorialMask::OnCreate() { areaMgr = MaskInteractableAreaMgr(GetNode()); }

void FilterTutorialMask::OnEnable() {
  // Read at every enabling, since the shade's size and the colliders both depend on it.
  const Vec2 screen = WidgetExtensions::screenSize();
  m_maskSprite->SetSize(screen);
  areaMgr.SetScreenDim(screen.x, screen.y);
}

void FilterTutorialMask::CreateArea(Vec2 origin, Vec2 size) {
  areaMgr.AddArea(origin, size);
  // Checked after adding: the first area passes, while a second is logged but still kept.
  if (areaMgr.areas.size() > MASK_MAX) Logger::Error("対応可能のマスクエリア数が超えています!");
}

void FilterTutorialMask::CreateAreaAtCell(CellId cellIndex, uint32_t cellSize) {
  const float side = CellViewPanel::instance()->cellSize() * cellSize;
  // One length divided by both screen sides gives a rate for each axis, so the hole stays square:
  // 100 on a screen of 1000 by 2000 becomes 0.1 by 0.05.
  CreateArea(CellRatePosition(cellIndex), side / WidgetExtensions::screenSize());
}

void FilterTutorialMask::Display(bool isInvisible) {
  const MaskInteractableArea hole = areaMgr.areas.empty() ? MaskInteractableArea() : areaMgr.areas.front();
  m_maskSprite->SetMaskArea(hole.origin, hole.size);
  // Only the picture is switched off; the colliders below are made either way, so an invisible
  // mask still takes touches.
  m_maskSprite->SetEnabled(!isInvisible);
  GetNode()->SetActive(true);
  areaMgr.GenerateColliders();
}

}  // namespace fk
