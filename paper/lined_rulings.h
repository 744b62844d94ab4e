#pragma once
// Lined paper for writing, ruling classes 1 to 4 (paper styles 9 to 12).
#include "paper/drawing_area.h"

namespace sheets {

// What the view switches leave of lined paper classes 1 and 2 (classes 3 and 4 ignore
// them).
struct LinedPaperSwitches {
  bool HideBackgroundGraphic = false; // no coloured background, band outlines instead
  bool HideBackgroundLines = false;   // no lines and no band outlines
};

// Draws the ruling of class 1 to 4 over the drawing area, with the cell and on the sheet of
// the caller's measures; any other class draws nothing.
// Classes 1 and 2 colour the whole sheet and lay white writing bands on it; class 3 leaves
// drawing mode 4 (outlines) in force, and so does a class 1 or 2 that drew band outlines.
void DrawLinedPaper(int rulingClass, const SheetDrawingArea &area, const LinedPaperSwitches &switches,
                    const board::DrawStyle &style);

} // namespace sheets
