// Arcs, three- and four-point curves and the segments of line and curve series on the
// printer page.
#include "board/render/arc_strokes.h"
#include "board/render/curve_strokes.h"
#include "board/render/series_strokes.h"
#include "paper/view_switches.h"
#include "runtime/colours.h"
#include "runtime/core/text.h"
#include "sheets/kind_printers.h"
#include "sheets/line_print_rules.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <optional>

namespace sheets {

namespace {

using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

constexpr float kThinArcWidth = 1;
constexpr int kThinCurveWidth = 1;
constexpr int kBroadCurveWidth = 2;

// The board's arc stroke in print cells, the mirror line at twice the printed centre.
void PrintArc(const DrawingObject &object, runtime::Colour ink) {
  if (IsViewItemChecked(shell::ItemNumbers::HideObjectLines)) {
    return;
  }
  const board::DrawStyle style = PrintDrawStyle();
  const float width = object.Kind == K::ThinArc ? kThinArcWidth : static_cast<float>(style.BroadWidth);
  board::DrawArcStroke(object, style, {width, object.Kind == K::DashedArc, board::ArcMirror::TargetCentre},
                       ink);
}

// The board's curve stroke in print cells; curves print whatever the View items say, the
// broad one 2 printer pixels wide.
void PrintCurve(const DrawingObject &object, runtime::Colour ink) {
  board::DrawCurveStroke(object, PrintDrawStyle(),
                         object.Kind == K::WideCurve ? kBroadCurveWidth : kThinCurveWidth, ink);
}

} // namespace

void PrintArcOrCurveObject(const DrawingObject &object, int colour) {
  const runtime::Colour ink = PrintedLineColour(object.Colour, colour);
  switch (object.Kind) {
  case K::WideArc:
  case K::ThinArc:
  case K::DashedArc:
    PrintArc(object, ink);
    break;
  case K::GuideCurve:
  case K::WideCurve:
  case K::ThinCurve:
    PrintCurve(object, ink);
    break;
  default:
    break;
  }
}

// Each segment is a path of its own (the board's series path in print cells), stroked in its
// segment line kind.
void PrintSeriesSegment(const DrawingObject &object, int colour) {
  if (object.Kind != K::LineSeriesSegment && object.Kind != K::CurveSeriesSegment) {
    return;
  }
  if (object.Text == shell::SeriesEndText) {
    return; // the record that ends a series has no points of its own
  }
  const std::optional<PrintedSeriesStroke> stroke =
      PrintedSeriesStrokeOf(object.IntParam, ScaleToOutput(1), Globals.BroadLineWidth);
  if (!stroke || IsViewItemChecked(stroke->HideItem)) {
    return;
  }
  const board::DrawStyle style = PrintDrawStyle();
  board::SeriesPath path;
  board::StartSeriesPath(object, style, board::kPrintedSeriesPaths, path);
  board::AppendSeriesSegment(object, style, board::kPrintedSeriesPaths, path);
  board::StrokeSeriesPath(path, {stroke->Width, stroke->Pattern}, PrintedLineColour(object.Colour, colour));
}

} // namespace sheets
