#pragma once
// The measure number of a dimension record, the same on the board and on the printer page up
// to the target's measures and the form's difference: in the dimension label font, upright
// at (X2, Y2) or turned by IntParam degrees about (X1, Y1), on white when the program's
// setting says so (a box behind a turned number, the text's background behind an upright
// one), else transparent. Whether the number is turned follows a rule of each target's own
// (the reading method; the printed page also turns a number with no upright place).
#include "primitives/draw_style.h"
#include "runtime/colours.h"
#include "shell/drawing_object.h"

namespace board {

struct DimensionNumberForm {
  // The white box behind a turned number from the rounded x of its corner (the printed
  // page), else from the unrounded one (the board).
  bool BackingBoxFromRoundedX = false;
};

inline constexpr DimensionNumberForm kBoardDimensionNumber{false};
inline constexpr DimensionNumberForm kPrintedDimensionNumber{true};

void DrawDimensionNumber(const shell::DrawingObject &object, const DrawStyle &style,
                         const DimensionNumberForm &form, bool turned, runtime::Colour colour);

} // namespace board
