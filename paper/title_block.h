#pragma once
// The title block of a sheet, on the board and on the printer page.
#include "primitives/draw_style.h"

namespace sheets {

// What sets the title block of one target apart from the board's. The layouts are measured
// as on the board's canvas, whose corner lies half the sheet border above and left of the
// sheet; cells, sheet, margins and fonts come from the style handed in beside the form.
struct TitleBlockForm {
  // Subtracted from every x and y: 0 on the board; on paper the sheet's corner is the page's
  // origin, so everything moves up and left by half the border.
  float OriginShift = 0;
  // The A3 block's width in cells, left of the canvas's right edge (the board: 180 mm; on
  // paper 34 cells, ending 2 cells before the sheet's edge).
  float A3BlockCells = 36;
  // How far the line above the date row of the landscape strip runs from the strip's left
  // edge, in millimetres (the board: across the whole strip; on paper as far as the unit row).
  float LandscapeDateLineMm = 34;
  // Only while a work assignment is open (the board); paper prints it whatever is open.
  bool OnlyWithOpenAssignment = true;
  // The viewing-direction marks of three-view sheets (the board only).
  bool ViewingDirectionMarks = true;
  // All ruled lines before the first text (paper), so that a label reaching a line lies over
  // it; the board draws each line at its place among the cells, over the texts before it.
  bool LinesBeforeTexts = false;
};

inline constexpr TitleBlockForm kBoardTitleBlock{};

// The printed form, for a page whose sheet corner lies `originShift` printer pixels left of
// and above the board layouts' canvas corner.
constexpr TitleBlockForm PrintedTitleBlockForm(float originShift) {
  constexpr float kPrintedA3BlockCells = 34;
  constexpr float kPrintedDateLineMm = 22;
  return {originShift, kPrintedA3BlockCells, kPrintedDateLineMm, false, false, true};
}

// Draws the title block of the sheet into the open drawing, with the cell, sheet and fonts
// of the style and the form's differences. Returns the sheet the rest of the page is drawn
// on: an A3 block puts the A3 margins (2 cells at the top, 4 at the left) in force, every
// other sheet stays as it was handed in.
board::SheetExtent DrawTitleBlock(const board::DrawStyle &style,
                                  const TitleBlockForm &form = kBoardTitleBlock);

} // namespace sheets
