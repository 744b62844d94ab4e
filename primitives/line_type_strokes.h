#pragma once
// The line-type → stroke table: how a straight line of each type of the line-type list
// (shell/line_types.h) is drawn on the output the caller opened. Every type has two
// drawings: the stroke (an anti-aliased vector stroke whose dash pattern is counted in
// pixels of the target: StrokeDashedLine {10, 5}, StrokeDashDotLine {10, 5, 0, 5},
// StrokeDashDotDotLine {10, 5, 0, 5, 0, 5}, StrokeLineOnBoard with square ends) and the
// walk (the raster walk of raster_lines.h, whose dashes are counted in grid cells:
// DrawDashedThickLine, DrawDashDotThickLine, DrawDashDotDotThickLine, DrawThickLine). The
// guide and thin lines are one-pixel lines and the broad solid line the thick raster line
// in both. The width follows the type's weight: one pixel, the broad width, or the
// adjustable width the caller hands in.
//
// Which of the two a caller draws for each type is written once here as a named set of
// calls (the board's and the printer's differ, and so do some previews): the pictures
// stored files and the golden pictures show rely on each of them.
#include "runtime/colours.h"
#include "shell/line_types.h"

#include <array>
#include <cstdint>

namespace board {

// The drawing a caller makes of one line type.
enum class LineCall : std::uint8_t {
  Stroke, // anti-aliased vector stroke, dashes in pixels of the target
  Walk,   // raster walk, dashes counted in grid cells
  None,   // the caller draws no line of the type
};

// One call per line type, in the list's order.
using LineCalls = std::array<LineCall, shell::LineTypeStates::Count>;

// The previews of the line series and the marker line, and the stored lines of the board.
inline constexpr LineCalls kStrokedLineCalls{LineCall::Stroke, LineCall::Stroke, LineCall::Stroke,
                                             LineCall::Stroke, LineCall::Stroke, LineCall::Stroke,
                                             LineCall::Stroke};
// The printed page, the eraser's highlight: the raster walk throughout.
inline constexpr LineCalls kWalkedLineCalls{LineCall::Walk, LineCall::Walk, LineCall::Walk, LineCall::Walk,
                                            LineCall::Walk, LineCall::Walk, LineCall::Walk};
// The set square's preview line walks; the set square refuses the adjustable type.
inline constexpr LineCalls kSetSquareLineCalls{LineCall::Walk, LineCall::Walk, LineCall::Walk, LineCall::Walk,
                                               LineCall::Walk, LineCall::Walk, LineCall::None};
// The segments of a line series being drawn: dashes stroked, the adjustable line as the
// thick raster line (its commit stores it as such).
inline constexpr LineCalls kSeriesSegmentLineCalls{LineCall::Stroke, LineCall::Stroke, LineCall::Stroke,
                                                   LineCall::Stroke, LineCall::Stroke, LineCall::Stroke,
                                                   LineCall::Walk};
// Single lines being drawn, each by its own kind: the dashed line stroked as the board
// draws a stored one, the dash-dot and dash-two-dots lines and the adjustable line walked.
inline constexpr LineCalls kSingleLineLineCalls{LineCall::Stroke, LineCall::Stroke, LineCall::Stroke,
                                                LineCall::Stroke, LineCall::Walk,   LineCall::Walk,
                                                LineCall::Walk};

// What a caller hands in besides the line: its widths, the grid cell of the walked dashes
// and the colour.
struct LineTypePen {
  int BroadWidth = 2;      // pixels of the target, the broad types
  int AdjustableWidth = 1; // pixels of the target, the adjustable type
  float Cell = 0;          // one grid cell in pixels of the target
  runtime::Colour Colour = 0;
};

// Draws a straight line of the type (a LineTypeStates value) from (x1, y1) to (x2, y2) as
// the calls say; false (nothing drawn) for a state outside the list or a type the calls
// leave undrawn.
bool DrawLineOfType(int state, int x1, int y1, int x2, int y2, const LineTypePen &pen,
                    const LineCalls &calls);

// The line type whose straight lines make the kind (the adjustable type's is the oblique
// thick line); -1 for a kind no line type makes.
int LineTypeOfKind(int kind);

} // namespace board
