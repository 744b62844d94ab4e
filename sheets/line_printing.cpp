// Straight lines on the printer page: broad, thin and patterned lines, the adjustable-
// thickness lines and the timber walls and eaves.
#include "board/board_settings.h"
#include "paper/view_switches.h"
#include "primitives/line_type_strokes.h"
#include "primitives/raster_lines.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "sheets/kind_printers.h"
#include "sheets/line_print_rules.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/line_types.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>

namespace sheets {

namespace {

using runtime::RoundToInteger;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;
namespace Items = shell::ItemNumbers;

// How a straight line kind reaches paper.
enum class PrintedStroke {
  OnePixel, // one printer pixel, both ends included
  Broad,    // the broad line types, walked (board/line_type_strokes.h), BroadLineWidth
  Dashed,   // printer pixels wide
  DashDot,
  DashDotDot,
  BoxAcross, // filled box: length X2 along x, thickness Y2 mm across
  BoxDown,   // filled box: thickness X2 mm across, length Y2 along y
  Oblique,   // DrawThickLine, thickness X3 mm
};

constexpr int kNeverHidden = 0;

struct PrintedLineRow {
  std::uint8_t Kind;
  PrintedStroke Stroke;
  int HideItem;     // the View item whose check mark hides the kind
  bool TimberScale; // thickness in millimetres of the building, divided by the drawing scale
};

// The one-pixel line of older files prints as the board shows it, hidden by nothing; the
// timber walls print like the adjustable lines and the eaves like thin lines.
constexpr std::array<PrintedLineRow, 16> kPrintedLines{{
    {K::WideSolidLine, PrintedStroke::Broad, Items::HideObjectLines, false},
    {K::WideLine, PrintedStroke::Broad, Items::HideObjectLines, false},
    {K::OnePixelThinLine, PrintedStroke::OnePixel, kNeverHidden, false},
    {K::SetSquareGuideLine, PrintedStroke::OnePixel, Items::HideGuideLines, false},
    {K::ThinLine, PrintedStroke::OnePixel, Items::HideObjectLines, false},
    {K::TimberEavesMainSide, PrintedStroke::OnePixel, Items::HideObjectLines, false},
    {K::TimberEavesOrGableSideFace, PrintedStroke::OnePixel, Items::HideObjectLines, false},
    {K::WideDashedLine, PrintedStroke::Dashed, Items::HideObjectLines, false},
    {K::WideDashDotLine, PrintedStroke::DashDot, Items::HideObjectLines, false},
    {K::WideDashDoubleDotLine, PrintedStroke::DashDotDot, Items::HideObjectLines, false},
    {K::ThickLineHorizontal, PrintedStroke::BoxAcross, Items::HideThickLines, false},
    {K::ThickLineVertical, PrintedStroke::BoxDown, Items::HideThickLines, false},
    {K::ThickLineOblique, PrintedStroke::Oblique, Items::HideThickLines, false},
    {K::TimberWallHorizontal, PrintedStroke::BoxAcross, Items::HideThickLines, true},
    {K::TimberWallVertical, PrintedStroke::BoxDown, Items::HideThickLines, true},
    {K::TimberWallOblique, PrintedStroke::Oblique, Items::HideThickLines, true},
}};

const PrintedLineRow *PrintedLineRowOf(std::uint8_t kind) {
  const auto *row = std::find_if(kPrintedLines.begin(), kPrintedLines.end(),
                                 [kind](const PrintedLineRow &r) { return r.Kind == kind; });
  return row == kPrintedLines.end() ? nullptr : row;
}

// The line type a broad stroke prints as.
int PrintedLineType(PrintedStroke stroke) {
  namespace S = shell::LineTypeStates;
  switch (stroke) {
  case PrintedStroke::Dashed:
    return S::WideDashed;
  case PrintedStroke::DashDot:
    return S::WideDashDot;
  case PrintedStroke::DashDotDot:
    return S::WideDashTwoDots;
  default:
    return S::WideSolid;
  }
}

int PrintedLength(float stored) {
  return RoundToInteger(ScaleToOutput(stored));
}

} // namespace

void PrintLineObject(const DrawingObject &object, int colour) {
  const PrintedLineRow *row = PrintedLineRowOf(object.Kind);
  if (row == nullptr || (row->HideItem != kNeverHidden && IsViewItemChecked(row->HideItem))) {
    return;
  }
  const runtime::Colour ink = PrintedLineColour(object.Colour, colour);
  const int x1 = PrintedPixel(object.X1);
  const int y1 = PrintedPixel(object.Y1);
  const int x2 = PrintedPixel(object.X2);
  const int y2 = PrintedPixel(object.Y2);
  const float cell = Globals.CellPixels;
  const int broad = Globals.BroadLineWidth;
  const double divisor = row->TimberScale ? board::DrawingScaleFactor() : 1.0;
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  switch (row->Stroke) {
  case PrintedStroke::OnePixel:
    runtime::DrawLineBetween(x1, y1, x2, y2, ink);
    break;
  case PrintedStroke::Broad:
  case PrintedStroke::Dashed:
  case PrintedStroke::DashDot:
  case PrintedStroke::DashDotDot:
    board::DrawLineOfType(PrintedLineType(row->Stroke), x1, y1, x2, y2,
                          {.BroadWidth = broad, .Cell = cell, .Colour = ink}, board::kWalkedLineCalls);
    break;
  case PrintedStroke::BoxAcross:
    runtime::DrawBox(x1, y1, PrintedLength(object.X2), PrintedThickness(object.Y2, cell, divisor), ink);
    break;
  case PrintedStroke::BoxDown:
    runtime::DrawBox(x1, y1, PrintedThickness(object.X2, cell, divisor), PrintedLength(object.Y2), ink);
    break;
  case PrintedStroke::Oblique:
    board::DrawThickLine(x1, y1, x2, y2, PrintedThickness(object.X3, cell, divisor), ink);
    break;
  }
}

} // namespace sheets
