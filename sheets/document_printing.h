#pragma once
// Printing the open document: a worksheet page to scale, or the pages of a script.
#include "shell/drawing_object.h"

#include <QString>
#include <functional>

namespace sheets {

// Prints the current page of the worksheet to scale, in the objects' own colours (1) or in
// black and grey (0): the printer dialog, then the page in fixed passes by kind, the fills,
// the frame and the footer. The board's zoom, sheet values and idle mode are as before
// afterwards, whatever happened.
void PrintWorksheet(int colour);

// The printers the passes hand the records of the page to: PrintWorksheet hands them to the
// printers of kind_printers.h.
struct KindPrinterSet {
  std::function<void(int colour)> TitleBlock;
  std::function<void(const shell::DrawingObject &)> Picture;
  std::function<void(const shell::DrawingObject &, int colour)> PageGuideLine;
  std::function<void(const shell::DrawingObject &, int colour)> GuideStyleLines;
  std::function<void(const shell::DrawingObject &, int colour)> Line;
  std::function<void(const shell::DrawingObject &, int colour)> SeriesSegment;
  std::function<void(const shell::DrawingObject &, int colour)> ArcOrCurve;
  std::function<void(const shell::DrawingObject &, int colour)> Dimension;
  std::function<void(const shell::DrawingObject &, int colour)> Text;
};
KindPrinterSet PrintersOfKinds();
// PrintWorksheet with another set of printers.
void PrintWorksheetWith(int colour, const KindPrinterSet &printers);

// Prints the script as a booklet in portrait: the cover, the contents (on further sheets
// when long), then every script page (0) or the current page only with its number (1).
// Deleted elements print nowhere, graphics not at all (their captions do), formulas in
// black. The board is restored as after PrintWorksheet, and the script is not changed.
void PrintScript(int currentPageOnly);

} // namespace sheets
