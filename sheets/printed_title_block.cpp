// The title block and the view-divider axes on the printer page: the board's title block in
// its printed form, and the axes measured from the sheet's corner (the page origin) in print cells.
#include "paper/title_block.h"
#include "paper/view_switches.h"
#include "runtime/core/text.h"
#include "runtime/raster_drawing.h"
#include "sheets/kind_printers.h"
#include "sheets/print_metrics.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace sheets {

namespace {

using runtime::RoundToInteger;
using shell::Globals;
namespace D = shell::DocumentTypeCodes;
namespace Items = shell::ItemNumbers;

constexpr float kMmPerCell = 5;
constexpr float kAxisSideCells = 2;
constexpr float kAxisStartMm = 36; // the horizontal axes start this far right of the left margin

// The axes: the side lines and the middle line with the mitre line, grey or in colour.
constexpr runtime::Colour kGreySide = 0xFF808080u;
constexpr runtime::Colour kGreyMiddle = 0xFF000000u;
constexpr runtime::Colour kColourSide = 0xFFFFFF00u;   // cyan
constexpr runtime::Colour kColourMiddle = 0xFF0000FFu; // red

// The board's title block in print cells and print fonts, in its printed form; an A3 block
// puts its margins in force for the rest of the page.
void PrintBlock() {
  if (IsViewItemChecked(Items::HideTitleBlockAndFrame)) {
    return;
  }
  board::DrawStyle style = PrintDrawStyle();
  style.Sheet.Border = Globals.SheetBorder; // the layouts measure from the board's canvas corner
  const board::SheetExtent sheet = DrawTitleBlock(style, PrintedTitleBlockForm(PrintOriginShift));
  Globals.MarginTop = sheet.MarginTop;
  Globals.MarginLeft = sheet.MarginLeft;
}

void AxisLine(float x1, float y1, float x2, float y2, runtime::Colour colour) {
  runtime::DrawLineBetween(RoundToInteger(x1), RoundToInteger(y1), RoundToInteger(x2), RoundToInteger(y2),
                           colour);
}

// The axes of a three-view sheet, from the board's view-divider position of the page mapped
// onto the printer page; the board's values stay in the globals.
void PrintAxes(int colour, float c) {
  const float x = ScaleLength(PrintedBoardValues.ViewDividerX, c, SavedCellPixels) - PrintOriginShift;
  const float y = ScaleLength(PrintedBoardValues.ViewDividerY, c, SavedCellPixels) - PrintOriginShift;
  const runtime::Colour side = colour == 1 ? kColourSide : kGreySide;
  const runtime::Colour middle = colour == 1 ? kColourMiddle : kGreyMiddle;
  const float top = Globals.MarginTop;
  const float bottom = Globals.SheetHeight - Globals.MarginBottom;
  const float left = Globals.MarginLeft + kAxisStartMm * c / kMmPerCell;
  const float right = Globals.SheetWidth - Globals.MarginRight;
  const float offset = kAxisSideCells * c;
  AxisLine(x - offset, top, x - offset, bottom, side);
  AxisLine(x, top, x, bottom, middle);
  AxisLine(x + offset, top, x + offset, bottom, side);
  AxisLine(left, y - offset, right, y - offset, side);
  AxisLine(left, y, right, y, middle);
  AxisLine(left, y + offset, right, y + offset, side);
  const int extent = RoundToInteger(bottom - y);
  runtime::DrawLineByExtent(RoundToInteger(x), RoundToInteger(y), extent, extent, middle);
}

} // namespace

void PrintTitleBlock(int colour) {
  const float c = Globals.CellPixels;
  const int type = Globals.DocumentType;
  PrintBlock();
  const bool threeView =
      type == D::A4LandscapeThreeView || type == D::A3LandscapeThreeView || type == D::A4PortraitThreeView;
  if (threeView && !IsViewItemChecked(Items::HideAxes)) {
    PrintAxes(colour, c);
  }
}

} // namespace sheets
