#pragma once
// The print metrics: while a page is printed, the board's sheet globals (SheetWidth,
// SheetHeight, the margins, SheetBorder, CellPixels) hold printer pixels, and every printer
// of a kind maps stored board coordinates to the printer page with ScaleToOutput and
// PrintOriginShift. The arithmetic is in pure functions; the print drivers put its result
// in force and give the board its values back afterwards.
#include "primitives/draw_style.h"

#include <QPoint>
#include <array>

namespace sheets {

// How a sheet lies on the printer page.
enum class PrintedSheetShape { Landscape, A3Landscape, Portrait };

// Landscape for every document type but the portrait sheets (2 and 8); the A3 sheets (4
// and 5) measure their long side as 420 mm.
PrintedSheetShape PrintedShapeOf(int documentType);

// The sheet on the printer page, in printer pixels. The cell is the largest for which the
// whole sheet fits the printable area (its long side on the page's long side).
struct PrintSheetMetrics {
  float Cell = 0;
  float SheetWidth = 0;
  float SheetHeight = 0;
  float MarginLeft = 0;
  float MarginRight = 0;
  float MarginTop = 0;
  float MarginBottom = 0;
  float SheetBorder = 0;
  float OriginShift = 0;
};
PrintSheetMetrics PrintMetricsFor(float pageWidth, float pageHeight, PrintedSheetShape shape);

// The printer length of a board length: length × printCell / boardCell.
float ScaleLength(float length, float printCell, float boardCell);

// Whether a page of that printable size takes the sheet: a portrait sheet needs a page not
// wider than high, a landscape sheet one not higher than wide (a square page takes both).
enum class PageOrientation { Fits, NotPortrait, NotLandscape };
PageOrientation CheckPageOrientation(float pageWidth, float pageHeight, int documentType);

// The four print fonts, their point sizes passed through ScaleToOutput and rounded.
struct PrintFontSpec {
  int Number;
  const char *Family;
  double Points;
  int Flags;
};
std::array<PrintFontSpec, 4> PrintFontsFor(float printCell, float boardCell);

// --- The values in force while printing ---

// The board's cell at zoom level 5, taken before the print cell replaces it.
inline float SavedCellPixels = 0;
// The sheet's top-left corner lies at this many printer pixels right of and below the
// page origin when mapped with ScaleToOutput alone; positions subtract it.
inline float PrintOriginShift = 0;

// Where the printer wrote its last angle label: a label whose rays fit none of the placement
// cases goes there again. The page's own, apart from the board's; (0, 0) when a print begins.
inline QPoint PrintedAngleLabelPosition;

// length × CellPixels / SavedCellPixels: a board length in printer pixels (meaningful only
// while a page is printed).
float ScaleToOutput(float length);
// A stored board position on the printer page: ScaleToOutput(position) − PrintOriginShift.
float ToPrintedPosition(float position);

// The board's sheet values that a print replaces, as they were before it.
struct BoardSheetValues {
  float SheetWidth = 0;
  float SheetHeight = 0;
  float MarginLeft = 0;
  float MarginRight = 0;
  float MarginTop = 0;
  float MarginBottom = 0;
  float SheetBorder = 0;
  float ViewDividerX = 0;
  float ViewDividerY = 0;
  float CellPixels = 0;

  friend bool operator==(const BoardSheetValues &, const BoardSheetValues &) = default;
};
BoardSheetValues ReadBoardSheetValues();
void RestoreBoardSheetValues(const BoardSheetValues &values);
// The board's values of the print under way (the title block converts the view dividers
// from them).
inline BoardSheetValues PrintedBoardValues;

// Saves the board's values (PrintedBoardValues, SavedCellPixels), puts the metrics in force,
// makes the four print fonts and forgets the last printed angle label.
void PutPrintMetricsInForce(const PrintSheetMetrics &metrics);

// The board is shown at zoom normal while a document prints: the zoom is kept in
// SavedZoomLevel and a higher zoom goes back to normal.
void ShowBoardAtZoomNormalForPrint();
// The board as it was before the print: its sheet values, the zoom kept, the idle mode.
void RestoreBoardAfterPrint(const BoardSheetValues &board);

// The measures the printers draw with: the print cell, ScaleToOutput as the zoom, the origin
// shift as the offset, the sheet from the globals in force (no border: the sheet's corner is
// the page origin) and the print fonts.
board::DrawStyle PrintDrawStyle();

} // namespace sheets
