/*
 * Draws a straight line by table lookup: the state picks a row of kLineTypeStrokes, the type's
 * weight picks the width, and the caller's LineCalls entry picks the row's stroke or walk. One
 * state indexes both the table and the calls, so both must keep the order of the line-type list.
 * Small adapters fit functions with fewer parameters to the table's two signatures.
 */
#include "primitives/line_type_strokes.h"

#include "primitives/raster_lines.h"
#include "primitives/vector_strokes.h"
#include "runtime/raster_drawing.h"

#include <cstddef>

namespace board {

namespace {

using StrokeCall = void (*)(int x1, int y1, int x2, int y2, int width, Colour colour);
using WalkCall = void (*)(int x1, int y1, int x2, int y2, int width, Colour colour, float cell);

void OnePixelLine(int x1, int y1, int x2, int y2, int /*width*/, Colour colour) {
  runtime::DrawLineBetween(x1, y1, x2, y2, colour);
}

void OnePixelWalk(int x1, int y1, int x2, int y2, int /*width*/, Colour colour, float /*cell*/) {
  runtime::DrawLineBetween(x1, y1, x2, y2, colour);
}

// Through DrawThickLine this walk also removes the drawing clip while KeepDrawingClip is 0; the
// dashed walks leave the clip alone.
void ThickWalk(int x1, int y1, int x2, int y2, int width, Colour colour, float /*cell*/) {
  DrawThickLine(x1, y1, x2, y2, width, colour);
}

struct LineTypeStroke {
  StrokeCall Stroke;
  WalkCall Walk;
};

// By line type, in the list's order; the width comes from the type's weight.
constexpr std::array<LineTypeStroke, shell::LineTypeStates::Count> kLineTypeStrokes{{
    {OnePixelLine, OnePixelWalk},                    // guide line
    {OnePixelLine, OnePixelWalk},                    // thin line
    {DrawThickLine, ThickWalk},                      // broad solid line
    {StrokeDashedLine, DrawDashedThickLine},         // broad dashed line
    {StrokeDashDotLine, DrawDashDotThickLine},       // broad dash-dot line
    {StrokeDashDotDotLine, DrawDashDotDotThickLine}, // broad dash-two-dots line
    {StrokeLineOnBoard, ThickWalk},                  // adjustable line
}};

int WidthOfWeight(shell::LineWeight weight, const LineTypePen &pen) {
  switch (weight) {
  case shell::LineWeight::Thin:
    return 1;
  case shell::LineWeight::Broad:
    return pen.BroadWidth;
  case shell::LineWeight::Adjustable:
    return pen.AdjustableWidth;
  }
  // Reached only by a weight that no case names.
  return 1;
}

} // namespace

bool DrawLineOfType(int state, int x1, int y1, int x2, int y2, const LineTypePen &pen,
                    const LineCalls &calls) {
  const shell::LineType *type = shell::FindLineType(state);
  if (type == nullptr) {
    return false;
  }
  // Relies on the lookup above rejecting states outside the list: a cast −1 would index far past
  // the table.
  const auto index = static_cast<std::size_t>(state);
  const LineTypeStroke &row = kLineTypeStrokes[index];
  const int width = WidthOfWeight(type->Weight, pen);
  switch (calls[index]) {
  case LineCall::Stroke:
    row.Stroke(x1, y1, x2, y2, width, pen.Colour);
    return true;
  case LineCall::Walk:
    row.Walk(x1, y1, x2, y2, width, pen.Colour, pen.Cell);
    return true;
  // Ends in the same false as an unknown state, so callers cannot tell the two apart.
  case LineCall::None:
    break;
  }
  return false;
}

// Scans upwards from state 0, so the lowest state wins if two types share a kind.
int LineTypeOfKind(int kind) {
  for (int state = 0; state < shell::LineTypeStates::Count; ++state) {
    if (shell::kLineTypes[static_cast<std::size_t>(state)].Kind == kind) {
      return state;
    }
  }
  return -1;
}

} // namespace board
