#pragma once
// The printers of a kind: each puts one record of the page onto the printer page that
// PrintWorksheet opened, in printer pixels (ScaleToOutput and PrintOriginShift of
// print_metrics.h), and tests the View-menu items that hide its kinds itself. The colour
// flag is 1 for the objects' own colours and 0 for printing in black and grey.
#include "shell/drawing_object.h"

namespace sheets {

// The title block and, on three-view sheets, the view-divider axes (printed_title_block.cpp).
void PrintTitleBlock(int colour);
// Guide lines across the drawing area (kinds 0 and 20), guide lines between markers and
// compass guide arcs (kinds 33 and 5) and pictures (kind 60) (printed_guides.cpp).
void PrintPageGuideLine(const shell::DrawingObject &object, int colour);
void PrintGuideStyleLines(const shell::DrawingObject &object, int colour);
void PrintPictureObject(const shell::DrawingObject &object);

// Straight lines (kinds 1, 3, 4, 7, 8, 21 to 23, 30 to 32 and the timber kinds 110 to 114).
void PrintLineObject(const shell::DrawingObject &object, int colour);
// Segments of line and curve series (kinds 49 and 59).
void PrintSeriesSegment(const shell::DrawingObject &object, int colour);
// Arcs and curves (kinds 6, 14, 24, 28, 29 and 57).
void PrintArcOrCurveObject(const shell::DrawingObject &object, int colour);
// Dimensions (kinds 9 to 13, 25 and 26).
void PrintDimensionObject(const shell::DrawingObject &object, int colour);
// Text boxes, task and result boxes and full-page text (kinds 27, 34 to 37, 39, 44 to 47)
// (text_printing.cpp): a head sets up its lines, which print only after their own head.
void PrintTextObject(const shell::DrawingObject &object, int colour);
// Forgets the last text head, so that no line prints after a head of another page.
void ForgetPrintedTextGroup();

} // namespace sheets
