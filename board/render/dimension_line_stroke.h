#pragma once
// The line of a dimension record with its end marks (arrows, slashes or dots, by the
// program's end style), the same on the board and on the printer page up to the target's
// measures and the form's differences.
#include "primitives/draw_style.h"
#include "runtime/colours.h"
#include "shell/drawing_object.h"

namespace board {

struct DimensionLineForm {
  // The dots' radius in pixels of the target: 3 on the board, 1 mm of the sheet on paper.
  int DotRadius = 0;
  // The slashes and arrow fans of an oblique line from its unrounded ends (paper), else from
  // the rounded ends the line is drawn between (the board).
  bool ObliqueMarksFromExactEnds = false;
};

// The board's form.
DimensionLineForm BoardDimensionLineForm();

void DrawDimensionLineStroke(const shell::DrawingObject &object, const DrawStyle &style,
                             const DimensionLineForm &form, runtime::Colour colour);

} // namespace board
