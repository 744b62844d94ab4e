/*
 * Strokes lines, boxes and prepared paths through the vector layer while a raster drawing is under
 * way. The line and box functions hand their path, colour and stroke calls as a closure to
 * StrokeOnCurrentTarget, which switches the open target from raster to vector and back.
 * StrokePathInLineStyle and StrokePathInStyle skip that switch and stroke a path that the caller
 * has already built. Line looks come from constant tables of width, dash pattern and flags.
 */
#include "primitives/vector_strokes.h"

#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/vector_drawing.h"
#include "shell/line_types.h"
#include "shell/numbers.h"

#include <array>
#include <functional>
#include <vector>

namespace board {

namespace {

constexpr double kBoxOutlineWidth = 0.5;
constexpr double kThinWidth = 1.0;
constexpr double kBroadWidth = 2.0;
constexpr int kOpaque = 255;

const std::vector<double> kSolid{};
const std::vector<double> kDashed{10, 5};
const std::vector<double> kDashDot{10, 5, 0, 5};
const std::vector<double> kDashDotDot{10, 5, 0, 5, 0, 5};

// How a line type's look strokes a path, by shell::LineWeight, shell::LineDashes and
// shell::LineEnds in their order: the width (kGivenWidth: the caller's), the dash pattern
// (empty: solid) and the path flags.
constexpr double kGivenWidth = -1.0;
// These three tables are indexed by the enum value itself, so a reordered or added enumerator
// needs the same change here.
constexpr std::array kWidthsByWeight{kThinWidth, kBroadWidth, kGivenWidth};
const std::array kPatternsByDashes{&kSolid, &kDashed, &kDashDot, &kDashDotDot};
constexpr std::array kFlagsByEnds{runtime::PathRoundCorner, runtime::PathDefault, runtime::PathSquareEnd};

void SetOpaqueColour(Colour colour) {
  runtime::SetVectorColour(runtime::GetRedPart(colour), runtime::GetGreenPart(colour),
                           runtime::GetBluePart(colour), kOpaque);
}

// The empty pattern is what marks a solid line and selects the plain stroke call.
void Stroke(double width, const std::vector<double> &pattern, int flags) {
  if (pattern.empty()) {
    runtime::StrokeCurrentPath(width, flags);
  } else {
    runtime::StrokePathDashed(width, pattern, flags);
  }
}

} // namespace

void StrokeOnCurrentTarget(const std::function<void()> &stroke) {
  // The target is read before EndDrawing, because it is needed afterwards to open both the vector
  // drawing and the new raster drawing.
  const runtime::DrawTarget target = runtime::CurrentDrawTarget();
  if (!target.isValid()) {
    return;
  }
  runtime::EndDrawing();
  if (runtime::BeginVectorDrawing(target)) {
    stroke();
    runtime::EndVectorDrawing();
  }
  // Runs even if the vector drawing could not begin, so that the caller's raster drawing resumes
  // either way.
  runtime::BeginDrawing(target);
}

namespace {

void StrokeLine(int x1, int y1, int x2, int y2, int width, Colour colour,
                const std::vector<double> &pattern) {
  // Capturing by reference works because the closure runs before StrokeOnCurrentTarget returns.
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

// The list is read at each call, so a new choice takes effect with the next stroke.
void StrokePathInLineStyle(double width, Colour colour) {
  StrokePathInStyle(static_cast<int>(runtime::GetControlState(shell::ControlNumbers::LineStyleCombo)), width,
                    colour);
}

void StrokePathInStyle(int comboState, double width, Colour colour) {
  SetOpaqueColour(colour);
  // Any state outside the list has no line type: nothing is stroked.
  if (const shell::LineType *type = shell::FindLineType(comboState); type != nullptr) {
    // With a caller's width of 6, the three weights give 1, 2 and 6: the third entry is the
    // negative marker, which no real width equals.
    const double typeWidth = kWidthsByWeight[static_cast<std::size_t>(type->Weight)];
    Stroke(typeWidth == kGivenWidth ? width : typeWidth,
           *kPatternsByDashes[static_cast<std::size_t>(type->Dashes)],
           kFlagsByEnds[static_cast<std::size_t>(type->Ends)]);
  }
}

} // namespace board
