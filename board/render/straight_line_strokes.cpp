#include "board/render/straight_line_strokes.h"

#include "board/board_settings.h"
#include "primitives/vector_strokes.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/vector_drawing.h"
#include "shell/line_types.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>
#include <vector>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;
namespace T = shell::LineTypeStates;
using runtime::RoundToInteger;

// The shape of a straight-line kind.
enum class StraightShape {
  VerticalGuide,   // 1 px from P(X1, Y1) to P(X1, Y2)
  HorizontalGuide, // 1 px from P(X1, Y1) to P(X2, Y1)
  OnePixel,        // 1 px from P(X1, Y1) to P(X2, Y2)
  OfLineType,      // P(X1, Y1) to P(X2, Y2) as the line type's row says
  BoxAcross,       // box: length X2 along x, thickness Y2 mm across
  BoxDown,         // box: thickness X2 mm across, length Y2 along y
  Oblique,         // the adjustable line type from P(X1, Y1) to P(X2, Y2), thickness X3 mm
};

constexpr int kNoLineType = -1;

struct StraightKindRow {
  std::uint8_t Kind;
  StraightShape Shape;
  int LineType;     // for StraightShape::OfLineType
  bool TimberScale; // thickness in millimetres of the building, divided by the drawing scale
};

constexpr std::array<StraightKindRow, 19> kStraightKinds{{
    {K::VerticalGuideLine, StraightShape::VerticalGuide, kNoLineType, false},
    {K::HorizontalGuideLine, StraightShape::HorizontalGuide, kNoLineType, false},
    {K::WideSolidLine, StraightShape::OfLineType, T::WideSolid, false},
    {K::WideLine, StraightShape::OfLineType, T::WideSolid, false},
    {K::OnePixelThinLine, StraightShape::OnePixel, kNoLineType, false},
    {K::SetSquareGuideLine, StraightShape::OnePixel, kNoLineType, false},
    {K::ThinLine, StraightShape::OnePixel, kNoLineType, false},
    {K::TimberEavesMainSide, StraightShape::OnePixel, kNoLineType, false},
    {K::TimberEavesOrGableSideFace, StraightShape::OnePixel, kNoLineType, false},
    {K::MarkerGuideLine, StraightShape::OnePixel, kNoLineType, false},
    {K::WideDashedLine, StraightShape::OfLineType, T::WideDashed, false},
    {K::WideDashDotLine, StraightShape::OfLineType, T::WideDashDot, false},
    {K::WideDashDoubleDotLine, StraightShape::OfLineType, T::WideDashTwoDots, false},
    {K::ThickLineHorizontal, StraightShape::BoxAcross, kNoLineType, false},
    {K::ThickLineVertical, StraightShape::BoxDown, kNoLineType, false},
    {K::ThickLineOblique, StraightShape::Oblique, kNoLineType, false},
    {K::TimberWallHorizontal, StraightShape::BoxAcross, kNoLineType, true},
    {K::TimberWallVertical, StraightShape::BoxDown, kNoLineType, true},
    {K::TimberWallOblique, StraightShape::Oblique, kNoLineType, true},
}};

// The board's broad dashed line: a vector path between the unrounded ends, always 2.0
// pixels wide, as the stored pictures show it.
constexpr double kFixedDashedPathWidth = 2.0;
const std::vector<double> kFixedDashedPathPattern{10, 5};
constexpr int kOpaqueStraightLineAlpha = 255;

// Timber walls are stored in millimetres of the real building; a scale of 0 counts as 1.
double StraightLineDivisor(bool timberScale) {
  if (!timberScale) {
    return 1.0;
  }
  const double scale = DrawingScaleFactor();
  return scale == 0 ? 1.0 : scale;
}

void StrokeFixedDashedPath(double x1, double y1, double x2, double y2, runtime::Colour colour) {
  StrokeOnCurrentTarget([&] {
    runtime::MovePathPen(x1, y1);
    runtime::AppendPathLine(x2, y2);
    runtime::SetVectorColour(runtime::GetRedPart(colour), runtime::GetGreenPart(colour),
                             runtime::GetBluePart(colour), kOpaqueStraightLineAlpha);
    runtime::StrokePathDashed(kFixedDashedPathWidth, kFixedDashedPathPattern);
  });
}

} // namespace

bool DrawStraightLineStroke(const shell::DrawingObject &object, const DrawStyle &style,
                            const StraightLineForm &form, runtime::Colour colour) {
  const auto *row = std::find_if(kStraightKinds.begin(), kStraightKinds.end(),
                                 [&object](const StraightKindRow &r) { return r.Kind == object.Kind; });
  if (row == kStraightKinds.end()) {
    return false;
  }
  const int x1 = style.XRounded(object.X1);
  const int y1 = style.YRounded(object.Y1);
  const int x2 = style.XRounded(object.X2);
  const int y2 = style.YRounded(object.Y2);
  const double m = style.Mm();
  const double divisor = StraightLineDivisor(row->TimberScale);
  const LineTypePen pen{.BroadWidth = style.BroadWidth, .Cell = style.Cell, .Colour = colour};
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  switch (row->Shape) {
  case StraightShape::VerticalGuide:
    runtime::DrawLineBetween(x1, y1, x1, y2, colour);
    break;
  case StraightShape::HorizontalGuide:
    runtime::DrawLineBetween(x1, y1, x2, y1, colour);
    break;
  case StraightShape::OnePixel:
    runtime::DrawLineBetween(x1, y1, x2, y2, colour);
    break;
  case StraightShape::OfLineType:
    if (row->LineType == T::WideDashed && form.DashedLineAsFixedPath) {
      StrokeFixedDashedPath(style.X(object.X1), style.Y(object.Y1), style.X(object.X2), style.Y(object.Y2),
                            colour);
    } else {
      DrawLineOfType(row->LineType, x1, y1, x2, y2, pen, form.Calls);
    }
    break;
  case StraightShape::BoxAcross:
    runtime::DrawBox(x1, y1, RoundToInteger(style.Scaled(object.X2)), RoundToInteger(m * object.Y2 / divisor),
                     colour);
    break;
  case StraightShape::BoxDown:
    runtime::DrawBox(x1, y1, RoundToInteger(m * object.X2 / divisor), RoundToInteger(style.Scaled(object.Y2)),
                     colour);
    break;
  case StraightShape::Oblique: {
    LineTypePen thick = pen;
    thick.AdjustableWidth = RoundToInteger(m * object.X3 / divisor);
    DrawLineOfType(T::Adjustable, x1, y1, x2, y2, thick, form.Calls);
    break;
  }
  }
  return true;
}

} // namespace board
