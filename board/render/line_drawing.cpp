// The line kinds of DrawObject: guide lines, straight lines of every line type, the
// adjustable-thickness and timber lines, arcs, three- and four-point curves and fills.
#include "board/board_settings.h"
#include "board/render/angle_labels.h"
#include "board/render/arc_strokes.h"
#include "board/render/curve_strokes.h"
#include "board/render/object_drawing_kinds.h"
#include "primitives/draw_style.h"
#include "primitives/line_type_strokes.h"
#include "primitives/raster_lines.h"
#include "primitives/vector_strokes.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/vector_drawing.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/line_types.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <vector>

namespace board {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;
using G = HighlightGroup;
using runtime::RoundToInteger;

// How a line kind is drawn.
enum class Stroke {
  VerticalGuide,   // 1 px from P(X1, Y1) to P(X1, Y2)
  HorizontalGuide, // 1 px from P(X1, Y1) to P(X2, Y1)
  OnePixel,        // 1 px from P(X1, Y1) to P(X2, Y2)
  Broad,           // the broad solid line type, stroked, BroadLineWidth
  Dashed,          // vector path, {10, 5}, width 2
  DashDot,         // the dash-dot line type, stroked, BroadLineWidth
  DashDotDot,      // the dash-two-dots line type, stroked, BroadLineWidth
  BoxAcross,       // box: length X2 along x, thickness Y2 (mm / divisor) across
  BoxDown,         // box: thickness X2 (mm / divisor) across, length Y2 along y
  Oblique,         // StrokeLineOnBoard, thickness X3 (mm / divisor)
};

// When a View switch hides a kind.
enum class Hide { Never, Item, ItemWithGrade };

// Which angle mark a kind shows.
enum class Mark { None, OnRequest, SetSquare };

struct LineKindRow {
  std::uint8_t Kind;
  Stroke Draw;
  bool TimberScale; // thickness divided by the drawing scale
  HighlightGroup Highlight;
  Hide HideRule;
  int HideItem;
  Mark AngleMark;
};

constexpr LineKindRow kLineKinds[] = {
    {K::VerticalGuideLine, Stroke::VerticalGuide, false, G::GuideLines, Hide::Item, Items::HideGuideLines,
     Mark::None},
    {K::HorizontalGuideLine, Stroke::HorizontalGuide, false, G::GuideLines, Hide::Item, Items::HideGuideLines,
     Mark::None},
    {K::WideSolidLine, Stroke::Broad, false, G::SolidLines, Hide::ItemWithGrade, Items::HideObjectLines,
     Mark::OnRequest},
    {K::WideLine, Stroke::Broad, false, G::SolidLines, Hide::ItemWithGrade, Items::HideObjectLines,
     Mark::OnRequest},
    {K::OnePixelThinLine, Stroke::OnePixel, false, G::None, Hide::Never, 0, Mark::None},
    {K::SetSquareGuideLine, Stroke::OnePixel, false, G::GuideLines, Hide::ItemWithGrade,
     Items::HideGuideLines, Mark::SetSquare},
    {K::ThinLine, Stroke::OnePixel, false, G::ThinLines, Hide::Item, Items::HideObjectLines, Mark::OnRequest},
    {K::TimberEavesMainSide, Stroke::OnePixel, false, G::ThinLines, Hide::Item, Items::HideObjectLines,
     Mark::OnRequest},
    {K::TimberEavesOrGableSideFace, Stroke::OnePixel, false, G::ThinLines, Hide::Item, Items::HideObjectLines,
     Mark::OnRequest},
    {K::MarkerGuideLine, Stroke::OnePixel, false, G::GuideLines, Hide::ItemWithGrade, Items::HideGuideLines,
     Mark::None},
    {K::WideDashedLine, Stroke::Dashed, false, G::DashedLines, Hide::ItemWithGrade, Items::HideObjectLines,
     Mark::OnRequest},
    {K::WideDashDotLine, Stroke::DashDot, false, G::DashDotLines, Hide::ItemWithGrade, Items::HideObjectLines,
     Mark::OnRequest},
    {K::WideDashDoubleDotLine, Stroke::DashDotDot, false, G::DashDoubleDotLines, Hide::ItemWithGrade,
     Items::HideObjectLines, Mark::OnRequest},
    {K::ThickLineHorizontal, Stroke::BoxAcross, false, G::ThickLines, Hide::ItemWithGrade,
     Items::HideThickLines, Mark::None},
    {K::ThickLineVertical, Stroke::BoxDown, false, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines,
     Mark::None},
    {K::ThickLineOblique, Stroke::Oblique, false, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines,
     Mark::None},
    {K::TimberWallHorizontal, Stroke::BoxAcross, true, G::ThickLines, Hide::ItemWithGrade,
     Items::HideThickLines, Mark::None},
    {K::TimberWallVertical, Stroke::BoxDown, true, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines,
     Mark::None},
    {K::TimberWallOblique, Stroke::Oblique, true, G::ThickLines, Hide::ItemWithGrade, Items::HideThickLines,
     Mark::None},
};

// How an arc kind is drawn.
enum class ArcHide { ItemWithGrade, ShownOnlyWithItem };
struct ArcKindRow {
  std::uint8_t Kind;
  bool Dashed;
  bool BroadWidth; // BroadLineWidth, else 1
  bool Label;      // the degree text after the arc
  HighlightGroup Highlight;
  ArcHide HideRule;
  int HideItem;
};

constexpr ArcKindRow kArcKinds[] = {
    {K::GuideArc, false, false, false, G::GuideLines, ArcHide::ItemWithGrade, Items::HideGuideLines},
    {K::ThinArc, false, false, false, G::ThinLines, ArcHide::ItemWithGrade, Items::HideObjectLines},
    {K::WideArc, false, true, false, G::SolidLines, ArcHide::ItemWithGrade, Items::HideObjectLines},
    {K::DashedArc, true, true, false, G::DashedLines, ArcHide::ItemWithGrade, Items::HideObjectLines},
    {K::DegreeLabelArc, false, false, true, G::None, ArcHide::ItemWithGrade, Items::ShowAllDegrees},
    {K::DegreeLabelArcAlt, false, false, true, G::None, ArcHide::ShownOnlyWithItem, Items::ShowAllDegrees},
};

struct CurveKindRow {
  std::uint8_t Kind;
  bool BroadWidth;
  HighlightGroup Highlight;
};
constexpr CurveKindRow kCurveKinds[] = {
    {K::GuideCurve, false, G::GuideLines},
    {K::ThinCurve, false, G::ThinLines},
    {K::WideCurve, true, G::SolidLines},
};

constexpr int kOnePixel = 1;
constexpr float kArcStep = 1.0f;
constexpr float kArcScale = 1.0f;
// The stored broad dashed line is the one broad type drawn apart from the line-type table:
// its stroke runs between the unrounded points, always 2.0 pixels wide (the dash-dot types
// take the broad line width), as the stored pictures show it.
constexpr double kDashedWidth = 2.0;
const std::vector<double> kDashedPattern{10, 5};
constexpr int kFloodBorderNone = -1;
constexpr int kOpaqueLineAlpha = 255;

template <typename Row, std::size_t N> const Row *FindRow(const Row (&rows)[N], std::uint8_t kind) {
  for (const Row &row : rows) {
    if (row.Kind == kind) {
      return &row;
    }
  }
  return nullptr;
}

bool IsHidden(Hide rule, int item) {
  switch (rule) {
  case Hide::Never:
    return false;
  case Hide::Item:
    return IsMainMenuItemChecked(item);
  case Hide::ItemWithGrade:
    return IsHiddenByItemWithGrade(item);
  }
  return false;
}

// The mirror line that makes the arc primitives count angles counter-clockwise on the
// screen about the centre's y.
int MirrorLine(const DrawingObject &object, const DrawStyle &style) {
  return RoundToInteger(2.0 * style.Scaled(object.Y1) - style.OffsetY);
}

// Timber walls are stored in millimetres of the real building; a scale of 0 counts as 1.
double TimberDivisor() {
  const double scale = DrawingScaleFactor();
  return scale == 0 ? 1.0 : scale;
}

void StrokeDashedPath(double x1, double y1, double x2, double y2, runtime::Colour colour) {
  StrokeOnCurrentTarget([&] {
    runtime::MovePathPen(x1, y1);
    runtime::AppendPathLine(x2, y2);
    runtime::SetVectorColour(runtime::GetRedPart(colour), runtime::GetGreenPart(colour),
                             runtime::GetBluePart(colour), kOpaqueLineAlpha);
    runtime::StrokePathDashed(kDashedWidth, kDashedPattern);
  });
}

void DrawLineShape(const DrawingObject &object, const LineKindRow &row, runtime::Colour colour,
                   const DrawStyle &style) {
  const int x1 = style.XRounded(object.X1);
  const int y1 = style.YRounded(object.Y1);
  const int x2 = style.XRounded(object.X2);
  const int y2 = style.YRounded(object.Y2);
  const double m = style.Mm();
  const double divisor = row.TimberScale ? TimberDivisor() : 1.0;
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  switch (row.Draw) {
  case Stroke::VerticalGuide:
    runtime::DrawLineBetween(x1, y1, x1, y2, colour);
    break;
  case Stroke::HorizontalGuide:
    runtime::DrawLineBetween(x1, y1, x2, y1, colour);
    break;
  case Stroke::OnePixel:
    runtime::DrawLineBetween(x1, y1, x2, y2, colour);
    break;
  case Stroke::Broad:
    DrawLineOfType(shell::LineTypeStates::WideSolid, x1, y1, x2, y2,
                   {.BroadWidth = style.BroadWidth, .Colour = colour}, kStrokedLineCalls);
    break;
  case Stroke::Dashed:
    StrokeDashedPath(style.X(object.X1), style.Y(object.Y1), style.X(object.X2), style.Y(object.Y2), colour);
    break;
  case Stroke::DashDot:
    DrawLineOfType(shell::LineTypeStates::WideDashDot, x1, y1, x2, y2,
                   {.BroadWidth = style.BroadWidth, .Colour = colour}, kStrokedLineCalls);
    break;
  case Stroke::DashDotDot:
    DrawLineOfType(shell::LineTypeStates::WideDashTwoDots, x1, y1, x2, y2,
                   {.BroadWidth = style.BroadWidth, .Colour = colour}, kStrokedLineCalls);
    break;
  case Stroke::BoxAcross:
    runtime::DrawBox(x1, y1, RoundToInteger(style.Scaled(object.X2)), RoundToInteger(m * object.Y2 / divisor),
                     colour);
    break;
  case Stroke::BoxDown:
    runtime::DrawBox(x1, y1, RoundToInteger(m * object.X2 / divisor), RoundToInteger(style.Scaled(object.Y2)),
                     colour);
    break;
  case Stroke::Oblique:
    StrokeLineOnBoard(x1, y1, x2, y2, RoundToInteger(m * object.X3 / divisor), colour);
    break;
  }
}

// An arc's centre (X1, Y1), start (X3, Y3) and end (X4, Y4) in pixels of the target.
struct ArcPoints {
  float CentreX, CentreY, StartX, StartY, EndX, EndY;
};
ArcPoints ArcPixels(const DrawingObject &object, const DrawStyle &style) {
  const auto x = [&style](float stored) { return static_cast<float>(style.X(stored)); };
  const auto y = [&style](float stored) { return static_cast<float>(style.Y(stored)); };
  return {x(object.X1), y(object.Y1), x(object.X3), y(object.Y3), x(object.X4), y(object.Y4)};
}

// The arc and degree text of a line drawn with the set square.
void DrawAngleMark(const DrawingObject &object, runtime::Colour colour, const DrawStyle &style) {
  const auto [cx, cy, px, py, ex, ey] = ArcPixels(object, style);
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  DrawArc(cx, cy, px, py, ex, ey, kOnePixel, kArcStep, kArcScale, MirrorLine(object, style), colour,
          RoundToInteger(object.LabelX), RoundToInteger(object.LabelY));
  DrawAngleLabel(cx, cy, px, py, ex, ey, object.Text, style.Cell);
}

bool MarkOnRequest(const DrawingObject &object) {
  return IsMainMenuItemChecked(Items::ShowAllDegrees) && object.Value == 0;
}

constexpr float kMarkAlways = 1.0f;

} // namespace

void DrawLineKind(const DrawingObject &object, const DrawStyle &style) {
  const LineKindRow *row = FindRow(kLineKinds, object.Kind);
  if (row == nullptr) {
    return;
  }
  const runtime::Colour colour = static_cast<runtime::Colour>(ObjectColour(object, row->Highlight));
  const bool hidden = IsHidden(row->HideRule, row->HideItem);
  if (!hidden) {
    DrawLineShape(object, *row, colour, style);
  }
  switch (row->AngleMark) {
  case Mark::None:
    break;
  case Mark::OnRequest:
    if (MarkOnRequest(object)) {
      DrawAngleMark(object, colour, style);
    }
    break;
  case Mark::SetSquare:
    // The set square's own mark goes with its line.
    if (!hidden && ((object.Value == kMarkAlways && !IsHiddenByItemWithGrade(Items::HideDimensionLines)) ||
                    MarkOnRequest(object))) {
      DrawAngleMark(object, colour, style);
    }
    break;
  }
}

void DrawArcKind(const DrawingObject &object, const DrawStyle &style) {
  const ArcKindRow *row = FindRow(kArcKinds, object.Kind);
  if (row == nullptr) {
    return;
  }
  const bool hidden = row->HideRule == ArcHide::ItemWithGrade ? IsHiddenByItemWithGrade(row->HideItem)
                                                              : !IsMainMenuItemChecked(row->HideItem);
  if (hidden) {
    return;
  }
  const runtime::Colour colour = static_cast<runtime::Colour>(ObjectColour(object, row->Highlight));
  const float width = row->BroadWidth ? static_cast<float>(style.BroadWidth) : kOnePixel;
  DrawArcStroke(object, style, {width, row->Dashed, ArcMirror::BoardView}, colour);
  if (row->Label) {
    const auto [cx, cy, px, py, ex, ey] = ArcPixels(object, style);
    DrawAngleLabel(cx, cy, px, py, ex, ey, object.Text, style.Cell);
  }
}

void DrawCurveKind(const DrawingObject &object, const DrawStyle &style) {
  const CurveKindRow *row = FindRow(kCurveKinds, object.Kind);
  if (row == nullptr) {
    return;
  }
  DrawCurveStroke(object, style, row->BroadWidth ? style.BroadWidth : kOnePixel,
                  static_cast<runtime::Colour>(ObjectColour(object, row->Highlight)));
}

void DrawFillKind(const DrawingObject &object, const DrawStyle &style) {
  if (IsMainMenuItemChecked(Items::HideFillColours)) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::FloodFillArea(style.XRounded(object.X1), style.YRounded(object.Y1), kFloodBorderNone,
                         static_cast<runtime::Colour>(ObjectColour(object, HighlightGroup::Fills)));
}

} // namespace board
