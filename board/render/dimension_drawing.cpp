// The records of a dimension: extension strokes, the dimension line with its end marks
// (arrow, slash or dot) and the measure number.
#include "board/board_settings.h"
#include "board/render/object_drawing_kinds.h"
#include "primitives/draw_style.h"
#include "primitives/raster_lines.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace board {

namespace {

using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr int kDotRadius = 3;
constexpr std::uint8_t kArrowEnds = 0;
constexpr std::uint8_t kSlashEnds = 1;
constexpr std::uint8_t kDotEnds = 2;
constexpr double kShortLineCells = 3;
constexpr int kFanLines = 16;
constexpr double kFanStartDegrees = 4;
constexpr double kFanBackXDegrees = 347;
constexpr double kFanBackYDegrees = 348;
constexpr double kSlashLeanDegrees = 45;
constexpr double kSlashBackDegrees = 225;
constexpr double kWhiteBoxCellParts = 10.0 / 15.0;
constexpr runtime::Colour kWhite = 0xFFFFFFu;

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

void Line(double x1, double y1, double x2, double y2, runtime::Colour colour) {
  runtime::DrawLineBetween(RoundToInteger(x1), RoundToInteger(y1), RoundToInteger(x2), RoundToInteger(y2),
                           colour);
}

// A triangle head with its tip at `tip` and its base `length` away along the line (signed),
// 1 mm to each side, filled in the line colour. `alongX` says which axis the line runs on.
void ArrowHead(QPoint tip, int baseOffset, bool alongX, runtime::Colour colour, double m) {
  const auto at = [alongX](double along, double across) {
    return alongX ? QPointF(along, across) : QPointF(across, along);
  };
  const double tipAlong = alongX ? tip.x() : tip.y();
  const double tipAcross = alongX ? tip.y() : tip.x();
  const double baseAlong = tipAlong + baseOffset;
  const QPointF t = at(tipAlong, tipAcross);
  const QPointF a = at(baseAlong, tipAcross - m);
  const QPointF b = at(baseAlong, tipAcross + m);
  Line(t.x(), t.y(), a.x(), a.y(), colour);
  Line(a.x(), a.y(), b.x(), b.y(), colour);
  Line(b.x(), b.y(), t.x(), t.y(), colour);
  // Seeded one pixel inside each base corner: toward the tip along, toward the line across.
  const int towardTip = baseOffset > 0 ? -1 : 1;
  const QPointF seedA = at(baseAlong + towardTip, tipAcross - m + 1);
  const QPointF seedB = at(baseAlong + towardTip, tipAcross + m - 1);
  runtime::FloodFillArea(RoundToInteger(seedA.x()), RoundToInteger(seedA.y()), colour, colour);
  runtime::FloodFillArea(RoundToInteger(seedB.x()), RoundToInteger(seedB.y()), colour, colour);
}

void StraightArrows(const DrawingObject &object, QPoint a, QPoint b, runtime::Colour colour,
                    const DrawStyle &style) {
  const bool alongX = object.Kind == K::HorizontalDimensionLine;
  const int low = alongX ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
  const int high = alongX ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
  const int across = alongX ? a.y() : a.x();
  const int cell = RoundToInteger(static_cast<double>(style.Cell));
  const bool outside = high - low < RoundToInteger(kShortLineCells * style.Cell);
  const auto tip = [alongX, across](int along) {
    return alongX ? QPoint(along, across) : QPoint(across, along);
  };
  ArrowHead(tip(low), outside ? -cell : cell, alongX, colour, style.Mm());
  ArrowHead(tip(high), outside ? cell : -cell, alongX, colour, style.Mm());
}

// Angle of the line from B to A in whole degrees.
double LineAngle(QPoint a, QPoint b) {
  return RoundToInteger(GetLineAngleDegrees(static_cast<float>(b.x()), static_cast<float>(b.y()),
                                            static_cast<float>(a.x()), static_cast<float>(a.y())));
}

void ObliqueArrows(QPoint a, QPoint b, runtime::Colour colour, double c) {
  const double angle = LineAngle(a, b);
  for (int i = 0; i < kFanLines; ++i) {
    const double front = Radians(kFanStartDegrees + i - angle);
    const double backX = Radians(kFanBackXDegrees + i - angle);
    const double backY = Radians(kFanBackYDegrees + i - angle);
    Line(a.x(), a.y(), a.x() - c * std::cos(front), a.y() + c * std::sin(front), colour);
    Line(a.x(), a.y(), a.x() - c * std::cos(backX), a.y() + c * std::sin(backY), colour);
    Line(b.x(), b.y(), b.x() + c * std::cos(front), b.y() - c * std::sin(front), colour);
    Line(b.x(), b.y(), b.x() + c * std::cos(backX), b.y() - c * std::sin(backY), colour);
  }
}

void Slashes(const DrawingObject &object, QPoint a, QPoint b, runtime::Colour colour, double m) {
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  if (object.Kind != K::ObliqueDimensionLine) {
    for (const QPoint p : {a, b}) {
      Line(p.x() - 2 * m, p.y() + 2 * m, p.x() + 2 * m, p.y() - 2 * m, colour);
    }
    return;
  }
  const double angle = LineAngle(a, b);
  for (const QPoint p : {a, b}) {
    for (const double lean : {kSlashLeanDegrees, kSlashBackDegrees}) {
      const double r = Radians(lean - angle);
      Line(p.x(), p.y(), p.x() + 2 * m * std::cos(r), p.y() - 3 * m * std::sin(r), colour);
    }
  }
}

void DrawDimensionLine(const DrawingObject &object, runtime::Colour colour, const DrawStyle &style) {
  const QPoint a(style.XRounded(object.X1), style.YRounded(object.Y1));
  const QPoint b(style.XRounded(object.X2), style.YRounded(object.Y2));
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  runtime::DrawLineBetween(a.x(), a.y(), b.x(), b.y(), colour);
  switch (Globals.DimensionEndStyle) {
  case kDotEnds:
    runtime::SetDrawingMode(runtime::DrawingModeOutlined);
    runtime::DrawCircle(a.x(), a.y(), kDotRadius, colour);
    runtime::DrawCircle(b.x(), b.y(), kDotRadius, colour);
    break;
  case kSlashEnds:
    Slashes(object, a, b, colour, style.Mm());
    break;
  case kArrowEnds:
    if (object.Kind == K::ObliqueDimensionLine) {
      ObliqueArrows(a, b, colour, style.Cell);
    } else {
      StraightArrows(object, a, b, colour, style);
    }
    break;
  default:
    break;
  }
}

void DrawDimensionNumber(const DrawingObject &object, runtime::Colour colour, const DrawStyle &style) {
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ArcDegreeLabel));
  const bool onWhite = Globals.DimensionNumberOnWhite != 0;
  if (IsMainMenuItemChecked(shell::ItemNumbers::ReadingMethod1)) {
    const int x = style.XRounded(object.X1);
    const int y = style.YRounded(object.Y1);
    if (onWhite) {
      runtime::SetDrawingMode(runtime::DrawingModeDefault);
      const double boxWidth = kWhiteBoxCellParts * style.Cell;
      runtime::DrawBox(RoundToInteger(style.X(object.X1) - boxWidth), y, RoundToInteger(boxWidth),
                       RoundToInteger(style.Scaled(object.Y4)), kWhite);
    } else {
      runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    }
    runtime::DrawRotatedTextAt(x, y, object.Text, object.IntParam, colour);
    return;
  }
  const int x = style.XRounded(object.X2);
  const int y = style.YRounded(object.Y2);
  if (onWhite) {
    runtime::SetDrawingMode(runtime::DrawingModeDefault);
    runtime::DrawTextAt(x, y, object.Text, colour, kWhite);
  } else {
    runtime::SetDrawingMode(runtime::DrawingModeTransparent);
    runtime::DrawTextAt(x, y, object.Text, colour);
  }
}

} // namespace

void DrawDimensionKind(const DrawingObject &object, const DrawStyle &style) {
  if (IsHiddenByItemWithGrade(shell::ItemNumbers::HideDimensionLines)) {
    return;
  }
  const runtime::Colour colour =
      static_cast<runtime::Colour>(ObjectColour(object, HighlightGroup::Dimensions));
  switch (object.Kind) {
  case K::DimensionExtensionLine:
    runtime::DrawLineBetween(style.XRounded(object.X1), style.YRounded(object.Y1), style.XRounded(object.X2),
                             style.YRounded(object.Y2), colour);
    break;
  case K::DimensionNumber:
    DrawDimensionNumber(object, colour, style);
    break;
  default:
    DrawDimensionLine(object, colour, style);
    break;
  }
}

} // namespace board
