/*
 * Computes where dragged sprites may go on the sheet, what the page rulers read there, and the
 * size or grid position a box ends up with. CurrentSheetFrame copies the globals into a
 * SheetFrame, and the bounds and ruler functions work from that value alone, so they can be called
 * with any sheet. Bounds apply to a sprite's top-left corner, which is why half a sprite's size is
 * subtracted where its centre is what counts. Millimetres become pixels through Mm(), a fifth of a
 * cell: with a cell of 20 pixels, 1 mm is 4 pixels.
 */
#include "board/drags/drag_geometry.h"

#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"

#include <cmath>

namespace board {

namespace {

namespace D = shell::DocumentTypeCodes;
namespace Names = shell::BoardItemNames;

// The guide rulers keep 34 mm off the sheet's far side for their scale labels.
constexpr float kGuideRulerLabelMm = 34.0F;
// Three-view sheets: the markers stay this far right of the left margin line.
constexpr float kThreeViewMarkerMm = 32.0F;
// A4 portrait three-view sheets keep their bottom strip free.
constexpr float kPortraitThreeViewStripMm = 30.0F;
// A4 portrait sheets: the horizontal page ruler stops this far above the sheet's end.
constexpr float kPortraitRulerStopMm = 39.0F;
// The compass keeps 3 mm (down) and 2 mm (right) inside its far bounds.
constexpr float kCompassBottomMm = 3.0F;
constexpr float kCompassRightMm = 2.0F;
// The turnable guide ruler may reach two pixels lower than the other ones at the top.
constexpr float kTurnableRulerTopPixels = 2.0F;
// A box keeps at least this many cells when it is resized.
constexpr float kMinimumBoxCells = 2.0F;

// Chooses the formula set for the guide rulers, not the paper's orientation: both A3 landscape
// types belong to it. In this group the label room is taken off the bottom limit, for the other
// types it is added to the left one.
bool IsPortraitGroup(int type) {
  return type == D::A4Portrait || type == D::A3LandscapeBlank || type == D::A3LandscapeThreeView ||
         type == D::A4PortraitThreeView;
}

} // namespace

SheetFrame CurrentSheetFrame() {
  const auto &g = shell::Globals;
  const float zoom = static_cast<float>(g.ZoomFactor);
  return {.DocumentType = g.DocumentType,
          .Cell = g.CellPixels,
          .HalfBorder = g.SheetBorder / 2.0F,
          .Border = g.SheetBorder,
          .Width = g.SheetWidth,
          .Height = g.SheetHeight,
          .MarginLeft = g.MarginLeft,
          .MarginRight = g.MarginRight,
          .MarginTop = g.MarginTop,
          .MarginBottom = g.MarginBottom,
          .AxisX = g.ViewDividerX * zoom,
          .AxisY = g.ViewDividerY * zoom};
}

std::optional<DragBounds> GuideRulerBounds(const SheetFrame &s, StepItem ruler, float width) {
  const float c = s.Cell;
  const float b2 = s.HalfBorder;
  const float label = kGuideRulerLabelMm * s.Mm();
  const bool portrait = IsPortraitGroup(s.DocumentType);
  if (ruler == StepItem::HorizontalGuideRuler) {
    if (portrait) {
      return DragBounds{b2 + s.MarginLeft - c, b2 + s.Width - s.MarginRight - c, b2 + s.MarginTop,
                        s.Height - s.MarginBottom + 2 * c - label};
    }
    return DragBounds{c + s.MarginRight + label, s.Width - s.MarginRight - c, s.MarginTop + 2 * c,
                      s.Height - s.MarginBottom};
  }
  if (ruler == StepItem::RotatableGuideRuler) {
    // The limits are meant for the ruler's centre, and half the width shifts them to its corner:
    // with width 200 a centre limit of 300 becomes 200. The same half serves for y, which presumes
    // a square image.
    const float half = width / 2.0F;
    if (portrait) {
      return DragBounds{b2 + s.MarginLeft - half, b2 + s.Width - s.MarginRight - half,
                        b2 + s.MarginTop + kTurnableRulerTopPixels - half,
                        s.Height - s.MarginBottom + 2 * c - label - half};
    }
    return DragBounds{c + s.MarginRight + label - half, s.Width - s.MarginRight - c - half,
                      s.MarginTop + 2 * c - half, s.Height - s.MarginBottom - half};
  }
  if (ruler == StepItem::VerticalGuideRuler) {
    if (portrait) {
      return DragBounds{b2 + s.MarginLeft, b2 + s.Width - s.MarginRight - 2 * c, b2 + s.MarginTop - c,
                        b2 + s.Height - s.MarginBottom - label};
    }
    return DragBounds{2 * c + s.MarginRight + label, s.Width - s.MarginRight - 2 * c, 5 * c,
                      s.Height - s.MarginBottom + c};
  }
  return std::nullopt;
}

DragBounds SetSquareBounds(const SheetFrame &s, float width, float height) {
  // The centre of the set square stays between these edges, so up to half of it may hang over
  // them.
  return {s.HalfBorder - width / 2.0F, s.Width - width / 2.0F, s.HalfBorder + s.MarginTop - height / 2.0F,
          s.Height - height / 2.0F};
}

DragBounds CompassBounds(const SheetFrame &s, float radius) {
  const float c = s.Cell;
  // The lower limits may be negative: Border 40 and radius 50 give -60, so the corner can leave
  // the canvas while part of the compass stays on it.
  return {s.Border - 2 * radius, s.Width + s.HalfBorder - 2 * c - kCompassRightMm * s.Mm(),
          s.Border - 2 * radius, s.Height + s.Border - 4 * c - kCompassBottomMm * s.Mm()};
}

DragBounds MarkerBounds(const SheetFrame &s) {
  const float c = s.Cell;
  const float mm = s.Mm();
  const float b2 = s.HalfBorder;
  DragBounds bounds{b2 + s.MarginLeft - mm, s.Width + b2 - s.MarginRight - mm, b2 + s.MarginTop - 2 * c,
                    s.Height - b2};
  if (s.DocumentType == D::A4LandscapeThreeView) {
    // This replaces the usual limit of 1 mm left of the margin line. With a cell of 20 pixels the
    // limit moves from 4 pixels left of the line to 128 right of it.
    bounds.MinX = b2 + s.MarginLeft + kThreeViewMarkerMm * mm;
  } else if (s.DocumentType == D::A4PortraitThreeView) {
    bounds.MaxY = s.Height - b2 - kPortraitThreeViewStripMm * mm;
  }
  return bounds;
}

DragBounds MarginBoxBounds(const SheetFrame &s) {
  const float c = s.Cell;
  const float b2 = s.HalfBorder;
  // Only the corner is held; the box's own width and height play no part in these limits.
  return DragBounds{b2 + s.MarginLeft - c, s.Width + b2 - s.MarginRight - c, b2 + s.MarginTop,
                    s.Height + b2 - s.MarginBottom - c};
}

DragBounds SheetBoxBounds(const SheetFrame &s) {
  return DragBounds{0, s.Width, 0, s.Height};
}

namespace {

// Distance from a three-view axis with its "0" band; `lowEdge` and `highEdge` are the
// band's inclusive ends measured from the axis, `lowShift` and `highShift` what each side
// subtracts.
RulerStep AxisReading(float v, float axis, float lowLimit, float lowShift, float highLimit, float highShift,
                      float mm) {
  // The shifts make each side count from its end of the band, not from the axis. With axis 400,
  // low limit 360, shift 40 and 4 pixels per mm, 360 reads 0 and 340 reads -5.
  RulerStep step{.Moves = true, .ShowsZero = false, .Reading = std::nullopt};
  if (v <= lowLimit) {
    step.Reading = (v - axis + lowShift) / mm;
  } else if (v >= highLimit) {
    step.Reading = (v - axis - highShift) / mm;
  } else {
    step.ShowsZero = true;
  }
  return step;
}

} // namespace

RulerStep VerticalPageRulerStep(const SheetFrame &s, float x) {
  const float c = s.Cell;
  const float mm = s.Mm();
  const float a = s.AxisX;
  // An empty step means that the ruler stays and neither a zero nor a reading is given.
  if (x < s.HalfBorder + s.MarginLeft || x > s.Width) {
    return {};
  }
  // The scale starts two cells right of MarginLeft: with margin 80, cell 20 and 4 pixels per mm, x
  // = 200 reads (200 - 80 - 40) / 4 = 20.
  const auto fromMargin = [&] { return (x - s.MarginLeft - 2 * c) / mm; };
  switch (s.DocumentType) {
  case D::A4Portrait:
    if (x > s.MarginLeft) {
      return {.Moves = true, .Reading = fromMargin()};
    }
    return {.Moves = true, .ShowsZero = true, .Reading = std::nullopt};
  case D::A4PortraitThreeView:
    return AxisReading(x, a, a - 2 * c, 2 * c, a + 2 * c - 1, 2 * c - 1, mm);
  case D::A4LandscapeThreeView:
  case D::A3LandscapeThreeView: {
    if (s.DocumentType == D::A4LandscapeThreeView &&
        x < s.HalfBorder + s.MarginLeft + kGuideRulerLabelMm * mm) {
      return {};
    }
    RulerStep step = AxisReading(x, a, a - 2 * c + 1, 2 * c, a + 2 * c - 1, 2 * c - 1, mm);
    // On these sheets the ruler stays put inside the zero band although the step still shows zero;
    // on the portrait three-view sheet above it moves there.
    step.Moves = step.Reading.has_value();
    return step;
  }
  case D::A4Landscape:
    return {.Moves = true, .Reading = fromMargin()};
  case D::A3LandscapeBlank:
    // The check at the top already refuses anything left of this line, so only an x exactly on it
    // shows zero and keeps the ruler still.
    if (x > s.MarginLeft + s.HalfBorder) {
      return {.Moves = true, .Reading = fromMargin()};
    }
    return {.Moves = false, .ShowsZero = true, .Reading = std::nullopt};
  default:
    return {};
  }
}

RulerStep HorizontalPageRulerStep(const SheetFrame &s, float y) {
  const float c = s.Cell;
  const float mm = s.Mm();
  const float b = s.AxisY;
  const float top = s.HalfBorder + s.MarginTop;
  const auto fromMargin = [&]() -> RulerStep {
    // Up to two cells below MarginTop the ruler moves but reads zero. With MarginTop 40, cell 20
    // and 4 pixels per mm, y = 70 shows zero and y = 100 reads 5.
    if (y >= s.MarginTop + 2 * c) {
      return {.Moves = true, .Reading = (y - s.MarginTop - 2 * c) / mm};
    }
    return {.Moves = true, .ShowsZero = true, .Reading = std::nullopt};
  };
  switch (s.DocumentType) {
  case D::A4LandscapeThreeView:
  case D::A3LandscapeThreeView:
    if (y < top || y > s.Height) {
      return {};
    }
    return AxisReading(y, b, b - 2 * c + 1, 2 * c - 1, b + 2 * c - 1, 2 * c - 1, mm);
  case D::A4PortraitThreeView:
    if (y < top || y > s.Height - kPortraitThreeViewStripMm * mm) {
      return {};
    }
    return AxisReading(y, b, b - 2 * c, 2 * c, b + 2 * c, 2 * c, mm);
  case D::A4Portrait:
    if (y < top || y > s.HalfBorder + s.Height - kPortraitRulerStopMm * mm) {
      return {};
    }
    return fromMargin();
  case D::A4Landscape:
  case D::A3LandscapeBlank:
    if (y < top || y > s.Height) {
      return {};
    }
    return fromMargin();
  default:
    return {};
  }
}

QString RulerReadingText(float reading) {
  // Readings left of or above an axis are negative, but only the distance is shown: -12.34 becomes
  // "12.3". Removing the sign from the finished text also turns "-0.0" into "0.0".
  return QString::number(static_cast<double>(reading), 'f', 1).remove(QLatin1Char('-'));
}

BoxSize ResizedBox(float x, float y, BoxSize size, float mouseX, float mouseY, float cell) {
  // Each side is judged alone, and a mouse that is too close keeps the old size instead of setting
  // the minimum. With x = 100 and cell 20, mouse 140 gives width 40, while 139 changes nothing.
  if (x <= mouseX - kMinimumBoxCells * cell) {
    size.Width = mouseX - x;
  }
  if (y <= mouseY - kMinimumBoxCells * cell) {
    size.Height = mouseY - y;
  }
  return size;
}

SnappedAnchor SnapBoxAnchor(float anchorX, float anchorY, float cell) {
  // Rounding to whole pixels first can decide the cell: with cell 20, 109.6 becomes 110, then 5.5
  // cells, which rounds to 6 and gives 120. As a y value it ends at 116, a fifth of a cell higher.
  const auto snap = [cell](float v) { return std::round(std::round(v) / cell) * cell; };
  return {snap(anchorX), snap(anchorY) - cell / 5.0F};
}

} // namespace board
