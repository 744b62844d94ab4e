#pragma once
// The stroke of a straight-line record, the same on the board and on the printer page up to
// the target's measures: the guide, thin and broad lines of every line type, the
// adjustable-thickness lines and the timber walls (their thickness in millimetres of the
// sheet, a wall's millimetres of the building divided by the drawing scale), in drawing
// mode 0. Which kinds a target shows, what hides them and their colour are the caller's.
#include "primitives/draw_style.h"
#include "primitives/line_type_strokes.h"
#include "runtime/colours.h"
#include "shell/drawing_object.h"

namespace board {

// What sets the board's strokes apart from the printed ones.
struct StraightLineForm {
  // The drawing of each line type: the board strokes, the printer page walks.
  LineCalls Calls = kStrokedLineCalls;
  // The broad dashed line as a vector path {10, 5} of 2.0 pixels between the unrounded
  // ends (the board), else by the line-type table in the broad width (the printer page).
  bool DashedLineAsFixedPath = true;
};

inline constexpr StraightLineForm kBoardStraightLines{kStrokedLineCalls, true};
inline constexpr StraightLineForm kPrintedStraightLines{kWalkedLineCalls, false};

// Draws the record's line; false (nothing drawn) for a kind that is not a straight line.
bool DrawStraightLineStroke(const shell::DrawingObject &object, const DrawStyle &style,
                            const StraightLineForm &form, runtime::Colour colour);

} // namespace board
