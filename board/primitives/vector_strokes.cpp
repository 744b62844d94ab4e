/*
 * Strokes anti-aliased lines and boxes in the middle of a raster drawing: the open target is
 * remembered, its raster drawing ended, one path stroked in a vector drawing, and raster drawing
 * begun again on the same target. The line functions differ only in the dash pattern they pass to
 * one shared helper. The two path functions open no drawing themselves; they stroke the path the
 * caller has already built, taking width, pattern and flags from a table keyed by line-style
 * state.
 */
#include "board/primitives/vector_strokes.h"

#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/vector_drawing.h"
#include "shell/numbers.h"

#include <functional>
#include <vector>

namespace board {

namespace {

constexpr double kBoxOutlineWidth = 0.5;
constexpr double kThinWidth = 1.0;
constexpr double kBroadWidth = 2.0;
constexpr double kGivenWidth = -1.0; // the width the caller passes
constexpr int kOpaque = 255;

const std::vector<double> kSolid{};
const std::vector<double> kDashed{10, 5};
const std::vector<double> kDashDot{10, 5, 0, 5};
const std::vector<double> kDashDotDot{10, 5, 0, 5, 0, 5};

// How each state of the line-style combo strokes a path.
struct LineStyleStroke {
  int State;
  double Width;                       // kGivenWidth: the caller's
  const std::vector<double> *Pattern; // empty: solid
  int Flags;
};
const LineStyleStroke kLineStyleStrokes[] = {
    {LineStyleGuide, kThinWidth, &kSolid, runtime::PathRoundCorner},
    {LineStyleThin, kThinWidth, &kSolid, runtime::PathRoundCorner},
    {LineStyleBroad, kBroadWidth, &kSolid, runtime::PathRoundCorner},
    {LineStyleDashed, kBroadWidth, &kDashed, runtime::PathDefault},
    {LineStyleDashDot, kBroadWidth, &kDashDot, runtime::PathDefault},
    {LineStyleDashDotDot, kBroadWidth, &kDashDotDot, runtime::PathDefault},
    {LineStyleAdjustable, kGivenWidth, &kSolid, runtime::PathSquareEnd},
};

void SetOpaqueColour(Colour colour) {
  runtime::SetVectorColour(runtime::GetRedPart(colour), runtime::GetGreenPart(colour),
                           runtime::GetBluePart(colour), kOpaque);
}

void Stroke(double width, const std::vector<double> &pattern, int flags) {
  if (pattern.empty()) {
    runtime::StrokeCurrentPath(width, flags);
  } else {
    runtime::StrokePathDashed(width, pattern, flags);
  }
}

} // namespace

// The target is read while the raster drawing is still open, because both the vector drawing and
// the resumed raster drawing are begun on it. Without a valid target `stroke` is not called; if
// the vector drawing cannot begin, the stroke is dropped but raster drawing still resumes.
void StrokeOnCurrentTarget(const std::function<void()> &stroke) {
  const runtime::DrawTarget target = runtime::CurrentDrawTarget();
  if (!target.isValid()) {
    return;
  }
  runtime::EndDrawing();
  if (runtime::BeginVectorDrawing(target)) {
    stroke();
    runtime::EndVectorDrawing();
  }
  runtime::BeginDrawing(target);
}

namespace {

void StrokeLine(int x1, int y1, int x2, int y2, int width, Colour colour,
                const std::vector<double> &pattern) {
  // Capturing by reference holds because the lambda runs before StrokeOnCurrentTarget returns; it
  // must not be kept for later.
  StrokeOnCurrentTarget([&] {
    runtime::MovePathPen(x1, y1);
    runtime::AppendPathLine(x2, y2);
    SetOpaqueColour(colour);
    // Solid lines get square ends; patterned ones no end or corner flags.
    Stroke(width, pattern, pattern.empty() ? runtime::PathSquareEnd : runtime::PathDefault);
  });
}

} // namespace

void StrokeLineOnBoard(int x1, int y1, int x2, int y2, int width, Colour colour) {
  StrokeLine(x1, y1, x2, y2, width, colour, kSolid);
}

void StrokeDashedLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  StrokeLine(x1, y1, x2, y2, width, colour, kDashed);
}

void StrokeDashDotLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  StrokeLine(x1, y1, x2, y2, width, colour, kDashDot);
}

void StrokeDashDotDotLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  StrokeLine(x1, y1, x2, y2, width, colour, kDashDotDot);
}

void StrokeBoxOutline(int x, int y, int width, int height, Colour colour) {
  StrokeOnCurrentTarget([&] {
    runtime::MovePathPen(x, y);
    runtime::AppendPathRectangle(x, y, width, height);
    SetOpaqueColour(colour);
    runtime::StrokeCurrentPath(kBoxOutlineWidth, runtime::PathSquareEnd);
  });
}

void StrokePathInLineStyle(double width, Colour colour) {
  StrokePathInStyle(static_cast<int>(runtime::GetControlState(shell::ControlNumbers::LineStyleCombo)), width,
                    colour);
}

// The colour is set before the lookup, so an unknown state strokes nothing yet still changes the
// vector colour.
void StrokePathInStyle(int comboState, double width, Colour colour) {
  SetOpaqueColour(colour);
  for (const LineStyleStroke &style : kLineStyleStrokes) {
    if (style.State == comboState) {
      // A passed width of 7 is used for LineStyleAdjustable alone; LineStyleBroad, for example,
      // still strokes at 2.
      Stroke(style.Width == kGivenWidth ? width : style.Width, *style.Pattern, style.Flags);
      return;
    }
  }
  // Any other state has no line style: nothing is stroked.
}

} // namespace board
