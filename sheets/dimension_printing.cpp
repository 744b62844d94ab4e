// The records of a dimension on the printer page (extension strokes, dimension lines with
// their end marks, measure numbers) and the arcs that carry a degree label.
#include "board/render/angle_labels.h"
#include "board/render/dimension_marks.h"
#include "paper/view_switches.h"
#include "primitives/raster_lines.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/fonts.h"
#include "runtime/raster_drawing.h"
#include "runtime/text_drawing.h"
#include "sheets/kind_printers.h"
#include "sheets/line_print_rules.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <vector>

namespace sheets {

namespace {

using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

constexpr std::uint8_t kArrowEndMarks = 0;
constexpr std::uint8_t kSlashEndMarks = 1;
constexpr std::uint8_t kDotEndMarks = 2;
constexpr double kMillimetresPerPrintedCell = 5;
constexpr float kDegreeArcWidth = 1;
constexpr float kDegreeArcStep = 1;
constexpr float kDegreeArcScale = 1;
constexpr runtime::Colour kNumberBacking = 0xFFFFFFu;

double PrintedMillimetre() {
  return Globals.CellPixels / kMillimetresPerPrintedCell;
}

void PrintMarkStroke(const board::MarkStroke &stroke, runtime::Colour ink) {
  runtime::DrawLineBetween(RoundToInteger(stroke.From.x()), RoundToInteger(stroke.From.y()),
                           RoundToInteger(stroke.To.x()), RoundToInteger(stroke.To.y()), ink);
}

void PrintMarkStrokes(const std::vector<board::MarkStroke> &strokes, runtime::Colour ink) {
  for (const board::MarkStroke &stroke : strokes) {
    PrintMarkStroke(stroke, ink);
  }
}

void PrintDimensionNumber(const DrawingObject &object, runtime::Colour ink) {
  runtime::SetDrawingFont(runtime::GetFontHandle(shell::FontNumbers::ArcDegreeLabel));
  const bool onWhite = Globals.DimensionNumberOnWhite != 0;
  runtime::SetDrawingMode(onWhite ? runtime::DrawingModeDefault : runtime::DrawingModeTransparent);
  if (PrintsDimensionNumberRotated(IsViewItemChecked(Items::ReadingMethod1), object.X2, object.Y2)) {
    const int x = PrintedPixel(object.X1);
    const int y = PrintedPixel(object.Y1);
    if (onWhite) {
      const QRect box = board::NumberBackingBox(x, y, Globals.CellPixels, ScaleToOutput(object.Y4));
      runtime::DrawBox(box.x(), box.y(), box.width(), box.height(), kNumberBacking);
    }
    runtime::DrawRotatedTextAt(x, y, object.Text, object.IntParam, ink);
    return;
  }
  const int x = PrintedPixel(object.X2);
  const int y = PrintedPixel(object.Y2);
  if (onWhite) {
    runtime::DrawTextAt(x, y, object.Text, ink, kNumberBacking);
  } else {
    runtime::DrawTextAt(x, y, object.Text, ink);
  }
}

void PrintArrowHeads(const DrawingObject &object, QPoint start, QPoint end, runtime::Colour ink) {
  if (object.Kind == K::ObliqueDimensionLine) {
    const QPointF s(ToPrintedPosition(object.X1), ToPrintedPosition(object.Y1));
    const QPointF e(ToPrintedPosition(object.X2), ToPrintedPosition(object.Y2));
    PrintMarkStrokes(board::ObliqueArrowFans(s, e, Globals.CellPixels), ink);
    return;
  }
  const bool alongX = object.Kind == K::HorizontalDimensionLine;
  for (const board::ArrowHead &head :
       board::StraightArrowHeads(start, end, alongX, Globals.CellPixels, PrintedMillimetre())) {
    for (const board::MarkStroke &stroke : head.Strokes) {
      PrintMarkStroke(stroke, ink);
    }
    for (const QPoint seed : head.Seeds) {
      runtime::FloodFillArea(seed.x(), seed.y(), ink, ink);
    }
  }
}

void PrintSlashes(const DrawingObject &object, QPoint start, QPoint end, runtime::Colour ink) {
  if (object.Kind == K::ObliqueDimensionLine) {
    const QPointF s(ToPrintedPosition(object.X1), ToPrintedPosition(object.Y1));
    const QPointF e(ToPrintedPosition(object.X2), ToPrintedPosition(object.Y2));
    PrintMarkStrokes(board::SlashMarks(s, e, true, PrintedMillimetre()), ink);
    return;
  }
  PrintMarkStrokes(board::SlashMarks(start, end, false, PrintedMillimetre()), ink);
}

void PrintDimensionLine(const DrawingObject &object, runtime::Colour ink) {
  const QPoint start(PrintedPixel(object.X1), PrintedPixel(object.Y1));
  const QPoint end(PrintedPixel(object.X2), PrintedPixel(object.Y2));
  runtime::DrawLineBetween(start.x(), start.y(), end.x(), end.y(), ink);
  switch (Globals.DimensionEndStyle) {
  case kDotEndMarks: {
    // Rings of 1 mm of the page; the mode stays so.
    const int radius = RoundToInteger(PrintedMillimetre());
    runtime::SetDrawingMode(runtime::DrawingModeOutlined);
    runtime::DrawCircle(start.x(), start.y(), radius, ink);
    runtime::DrawCircle(end.x(), end.y(), radius, ink);
    break;
  }
  case kSlashEndMarks:
    PrintSlashes(object, start, end, ink);
    break;
  case kArrowEndMarks:
    PrintArrowHeads(object, start, end, ink);
    break;
  default:
    break;
  }
}

// The arc and its degree label, placed beside it by the page's own last label.
void PrintDegreeArc(const DrawingObject &object, runtime::Colour ink) {
  const float cx = ToPrintedPosition(object.X1);
  const float cy = ToPrintedPosition(object.Y1);
  const float px = ToPrintedPosition(object.X3);
  const float py = ToPrintedPosition(object.Y3);
  const float ex = ToPrintedPosition(object.X4);
  const float ey = ToPrintedPosition(object.Y4);
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  board::DrawArc(cx, cy, px, py, ex, ey, kDegreeArcWidth, kDegreeArcStep, kDegreeArcScale,
                 PrintedMirrorLine(cy), ink, RoundToInteger(object.X2 + object.AngleOffset),
                 RoundToInteger(object.Y2 + object.AngleOffset));
  const float cell = Globals.CellPixels;
  PrintedAngleLabelPosition =
      board::PlaceAngleLabel(cx, cy, px, py, ex, ey, object.Text, static_cast<float>(PrintedMillimetre()),
                             cell, PrintedAngleLabelPosition);
  board::WriteAngleLabel(PrintedAngleLabelPosition, object.Text);
}

} // namespace

void PrintDimensionObject(const DrawingObject &object, int colour) {
  const runtime::Colour ink = PrintedDimensionColour(colour);
  if (object.Kind == K::DegreeLabelArcAlt) {
    if (IsViewItemChecked(Items::ShowAllDegrees)) {
      PrintDegreeArc(object, ink);
    }
    return;
  }
  if (IsViewItemChecked(Items::HideDimensionLines)) {
    return;
  }
  switch (object.Kind) {
  case K::DimensionNumber:
    PrintDimensionNumber(object, ink);
    break;
  case K::DimensionExtensionLine:
    runtime::DrawLineBetween(PrintedPixel(object.X1), PrintedPixel(object.Y1), PrintedPixel(object.X2),
                             PrintedPixel(object.Y2), ink);
    break;
  case K::HorizontalDimensionLine:
  case K::VerticalDimensionLine:
  case K::ObliqueDimensionLine:
    PrintDimensionLine(object, ink);
    break;
  case K::DegreeLabelArc:
    PrintDegreeArc(object, ink);
    break;
  default:
    break;
  }
}

} // namespace sheets
