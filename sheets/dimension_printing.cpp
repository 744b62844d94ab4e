// The records of a dimension on the printer page (extension strokes, dimension lines with
// their end marks, measure numbers) and the arcs that carry a degree label.
#include "board/render/angle_labels.h"
#include "board/render/arc_strokes.h"
#include "board/render/dimension_line_stroke.h"
#include "board/render/dimension_number.h"
#include "paper/view_switches.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "sheets/kind_printers.h"
#include "sheets/line_print_rules.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

namespace sheets {

namespace {

using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

constexpr double kMillimetresPerPrintedCell = 5;
constexpr float kDegreeArcWidth = 1;

double PrintedMillimetre() {
  return Globals.CellPixels / kMillimetresPerPrintedCell;
}

// The board's number in print cells; it is also turned when it has no upright place, and its
// white box stands at the rounded corner.
void PrintDimensionNumber(const DrawingObject &object, runtime::Colour ink) {
  board::DrawDimensionNumber(
      object, PrintDrawStyle(), board::kPrintedDimensionNumber,
      PrintsDimensionNumberRotated(IsViewItemChecked(Items::ReadingMethod1), object.X2, object.Y2), ink);
}

// The board's dimension line in print cells: dots of 1 mm of the page, the marks of an oblique
// line from its unrounded ends.
void PrintDimensionLine(const DrawingObject &object, runtime::Colour ink) {
  board::DrawDimensionLineStroke(object, PrintDrawStyle(), {RoundToInteger(PrintedMillimetre()), true}, ink);
}

// The board's arc stroke and its degree label, placed beside it by the page's own last label.
void PrintDegreeArc(const DrawingObject &object, runtime::Colour ink) {
  const float cx = ToPrintedPosition(object.X1);
  const float cy = ToPrintedPosition(object.Y1);
  const float px = ToPrintedPosition(object.X3);
  const float py = ToPrintedPosition(object.Y3);
  const float ex = ToPrintedPosition(object.X4);
  const float ey = ToPrintedPosition(object.Y4);
  board::DrawArcStroke(object, PrintDrawStyle(), {kDegreeArcWidth, false, board::ArcMirror::TargetCentre},
                       ink);
  runtime::SetDrawingMode(runtime::DrawingModeTransparent); // the label without background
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
