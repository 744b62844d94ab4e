/*
 * Works out how large a sheet comes out on the printer page and swaps the result into the board's
 * globals for the length of a print. Sheet shape and page size give a cell, from which sheet size,
 * margins and font sizes follow. PutPrintMetricsInForce saves the board's values and installs the
 * printed ones; ScaleToOutput, ToPrintedPosition and PrintDrawStyle read that shared state, so
 * they belong between it and RestoreBoardAfterPrint. ShowBoardAtZoomNormalForPrint must also have
 * run before that restore, which reads the zoom level it saved.
 */
#include "sheets/print_metrics.h"

#include "board/zoom.h"
#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "shell/board_scale.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <cmath>

namespace sheets {

namespace {

using shell::Globals;
namespace Doc = shell::DocumentTypeCodes;

constexpr float kMillimetresPerCell = 5;
constexpr float kA4LongSideMm = 297;
constexpr float kA4ShortSideMm = 210;
constexpr float kA3LongSideMm = 420;
constexpr float kBorderCells = 4;
// Half of kBorderCells: the board canvas places its white sheet half a border in from the corner,
// and this shift takes the same distance off on paper.
constexpr float kOriginShiftCells = 2;

struct SheetMillimetres {
  float Width, Height;
};

SheetMillimetres SheetSizeOf(PrintedSheetShape shape) {
  switch (shape) {
  case PrintedSheetShape::A3Landscape:
    return {kA3LongSideMm, kA4LongSideMm};
  case PrintedSheetShape::Portrait:
    return {kA4ShortSideMm, kA4LongSideMm};
  case PrintedSheetShape::Landscape:
    break;
  }
  return {kA4LongSideMm, kA4ShortSideMm};
}

// The print fonts: number, family, size on the board (points) and style.
struct PrintFontRow {
  int Number;
  const char *Family;
  float BoardPoints;
  int Flags;
};
// PrintFontsFor keeps this order and its return type repeats the count of four. The figure in a
// font number's name is not the size used: ComicSans12Bold starts from 10 points.
constexpr std::array<PrintFontRow, 4> kPrintFonts{{
    {shell::FontNumbers::ComicSans12Bold, "Comic Sans MS", 10, runtime::FontBold},
    {shell::FontNumbers::CourierNew7, "Courier New", 8, 0},
    {shell::FontNumbers::Verdana6, "Verdana", 5, 0},
    {shell::FontNumbers::ArcDegreeLabel, "Courier New", 6, 0},
}};

} // namespace

PrintedSheetShape PrintedShapeOf(int documentType) {
  switch (documentType) {
  case Doc::A4Portrait:
  case Doc::A4PortraitThreeView:
    return PrintedSheetShape::Portrait;
  case Doc::A3LandscapeBlank:
  case Doc::A3LandscapeThreeView:
    return PrintedSheetShape::A3Landscape;
  default:
    return PrintedSheetShape::Landscape;
  }
}

// The smaller pixels-per-millimetre ratio wins, so neither side overflows the page. A landscape
// sheet on a 2970 × 1680 page gets min(10, 8) = 8, hence a cell of 40 and a sheet of 59.4 × 40 =
// 2376 by 42 × 40 = 1680 pixels.
PrintSheetMetrics PrintMetricsFor(float pageWidth, float pageHeight, PrintedSheetShape shape) {
  const SheetMillimetres sheet = SheetSizeOf(shape);
  const float cell = std::min(pageWidth / sheet.Width, pageHeight / sheet.Height) * kMillimetresPerCell;
  const shell::SheetMarginCells margins =
      shape == PrintedSheetShape::Portrait ? shell::PortraitMarginCells : shell::LandscapeMarginCells;
  // Filled by position: the values must follow the field order of PrintSheetMetrics, and as all
  // are floats a swap would still compile.
  return {cell,
          sheet.Width / kMillimetresPerCell * cell,
          sheet.Height / kMillimetresPerCell * cell,
          margins.Left * cell,
          margins.Right * cell,
          margins.Top * cell,
          margins.Bottom * cell,
          kBorderCells * cell,
          kOriginShiftCells * cell};
}

// A board cell of zero, as SavedCellPixels is before the first print, gives 0 instead of a
// division by zero.
float ScaleLength(float length, float printCell, float boardCell) {
  return boardCell > 0 ? length * printCell / boardCell : 0;
}

PageOrientation CheckPageOrientation(float pageWidth, float pageHeight, int documentType) {
  const bool portraitSheet = PrintedShapeOf(documentType) == PrintedSheetShape::Portrait;
  if (portraitSheet && pageWidth > pageHeight) {
    return PageOrientation::NotPortrait;
  }
  if (!portraitSheet && pageWidth < pageHeight) {
    return PageOrientation::NotLandscape;
  }
  return PageOrientation::Fits;
}

// With a print cell of 50 and a board cell of 20 the factor is 2.5: 10 points become 25, and 5
// points become 12.5, which std::round takes up to 13.
std::array<PrintFontSpec, 4> PrintFontsFor(float printCell, float boardCell) {
  std::array<PrintFontSpec, 4> fonts{};
  std::transform(kPrintFonts.begin(), kPrintFonts.end(), fonts.begin(), [&](const PrintFontRow &row) {
    return PrintFontSpec{row.Number, row.Family,
                         std::round(ScaleLength(row.BoardPoints, printCell, boardCell)), row.Flags};
  });
  return fonts;
}

float ScaleToOutput(float length) {
  return ScaleLength(length, Globals.CellPixels, SavedCellPixels);
}

float ToPrintedPosition(float position) {
  return ScaleToOutput(position) - PrintOriginShift;
}

// Filled by position in the field order of BoardSheetValues; a new field also needs its line in
// RestoreBoardSheetValues.
BoardSheetValues ReadBoardSheetValues() {
  return {Globals.SheetWidth,   Globals.SheetHeight,  Globals.MarginLeft,  Globals.MarginRight,
          Globals.MarginTop,    Globals.MarginBottom, Globals.SheetBorder, Globals.ViewDividerX,
          Globals.ViewDividerY, Globals.CellPixels};
}

void RestoreBoardSheetValues(const BoardSheetValues &values) {
  Globals.SheetWidth = values.SheetWidth;
  Globals.SheetHeight = values.SheetHeight;
  Globals.MarginLeft = values.MarginLeft;
  Globals.MarginRight = values.MarginRight;
  Globals.MarginTop = values.MarginTop;
  Globals.MarginBottom = values.MarginBottom;
  Globals.SheetBorder = values.SheetBorder;
  Globals.ViewDividerX = values.ViewDividerX;
  Globals.ViewDividerY = values.ViewDividerY;
  Globals.CellPixels = values.CellPixels;
}

void PutPrintMetricsInForce(const PrintSheetMetrics &metrics) {
  // Both saves must come before the assignments below, or printer pixels would be kept as the
  // board's values. For the same reason a second call needs a restore in between.
  PrintedBoardValues = ReadBoardSheetValues();
  SavedCellPixels = Globals.CellPixels;
  Globals.SheetWidth = metrics.SheetWidth;
  Globals.SheetHeight = metrics.SheetHeight;
  Globals.MarginLeft = metrics.MarginLeft;
  Globals.MarginRight = metrics.MarginRight;
  Globals.MarginTop = metrics.MarginTop;
  Globals.MarginBottom = metrics.MarginBottom;
  Globals.SheetBorder = metrics.SheetBorder;
  Globals.CellPixels = metrics.Cell;
  PrintOriginShift = metrics.OriginShift;
  PrintedAngleLabelPosition = {};
  // The view dividers were saved but stay in board pixels in the globals. The fonts are scaled
  // from the two cells directly, so they do not depend on the globals just changed.
  for (const PrintFontSpec &font : PrintFontsFor(metrics.Cell, SavedCellPixels)) {
    runtime::MakeFont(font.Number, QString::fromLatin1(font.Family), font.Points, font.Flags);
  }
}

void ShowBoardAtZoomNormalForPrint() {
  // Saved even when the zoom stays as it is, because RestoreBoardAfterPrint reads it without a
  // condition.
  Globals.SavedZoomLevel = Globals.ZoomLevel;
  if (shell::ZoomFactorForLevel(Globals.ZoomLevel) > 1) {
    Globals.ZoomLevel = shell::StartZoomLevel;
    board::ApplyZoomLevel(runtime::RoundToInteger(shell::StartZoomLevel));
  }
}

// The sheet values go back first, so that the zoom is applied to board pixels and not to printer
// pixels. The tool in use before the print is not brought back.
void RestoreBoardAfterPrint(const BoardSheetValues &board) {
  RestoreBoardSheetValues(board);
  Globals.WorkMode = shell::WorkModeCodes::NoTool;
  Globals.ZoomLevel = Globals.SavedZoomLevel;
  board::ApplyZoomLevel(runtime::RoundToInteger(Globals.ZoomLevel));
  shell::EnterIdleMode();
}

// A snapshot of the globals: a style taken earlier does not follow later changes, such as the
// margins an A3 title block puts in force.
board::DrawStyle PrintDrawStyle() {
  // A font number without a made font falls back to the default drawing font, so a null handle is
  // not dereferenced.
  const auto font = [](int number) {
    const QFont *made = runtime::GetFontHandle(number);
    return made != nullptr ? *made : runtime::DefaultDrawingFont();
  };
  return {Globals.CellPixels,
          ScaleToOutput(1),
          Globals.BroadLineWidth,
          PrintOriginShift,
          PrintOriginShift,
          {Globals.SheetWidth, Globals.SheetHeight, 0, Globals.MarginLeft, Globals.MarginRight,
           Globals.MarginTop, Globals.MarginBottom},
          {font(shell::FontNumbers::CourierNew7), font(shell::FontNumbers::ComicSans12Bold)},
          // A page prints the board at its normal zoom, scaled to the printer.
          ScaleToOutput(1)};
}

} // namespace sheets
