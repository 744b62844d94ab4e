/*
 * Turns one arc record into a single call of the plain or the dashed arc primitive. Points go
 * through the style, while angles bypass it, and the mirror line is computed first because both
 * primitives take it.
 */
#include "board/render/arc_strokes.h"

#include "primitives/raster_lines.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"

namespace board {

namespace {

constexpr float kArcStrokeStep = 1.0f; // degrees per chord, and per dash count of a dashed arc
constexpr float kArcStrokeScale = 1.0f;
constexpr double kArcMirrorFactor = 2.0;

int ArcMirrorLine(const shell::DrawingObject &object, const DrawStyle &style, ArcMirror rule) {
  if (rule == ArcMirror::TargetCentre) {
    return runtime::RoundToInteger(kArcMirrorFactor * static_cast<float>(style.Y(object.Y1)));
  }
  // The offset comes off after doubling, so only once: a scaled centre of 150 with offset 40 gives
  // 260, not 220.
  return runtime::RoundToInteger(kArcMirrorFactor * style.Scaled(object.Y1) - style.OffsetY);
}

} // namespace

void DrawArcStroke(const shell::DrawingObject &object, const DrawStyle &style, const ArcStroke &stroke,
                   runtime::Colour colour) {
  const auto x = [&style](float stored) { return static_cast<float>(style.X(stored)); };
  const auto y = [&style](float stored) { return static_cast<float>(style.Y(stored)); };
  const int mirror = ArcMirrorLine(object, style, stroke.Mirror);
  // The offset is added before rounding so fractions combine: 10.3 + 0.3 gives 11, where rounding
  // each first would give 10.
  const int start = runtime::RoundToInteger(object.X2 + object.AngleOffset);
  const int end = runtime::RoundToInteger(object.Y2 + object.AngleOffset);
  // Set for each arc, since DrawPictureObject leaves alpha blending on.
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  if (stroke.Dashed) {
    DrawDashedArc(x(object.X1), y(object.Y1), x(object.X3), y(object.Y3), x(object.X4), y(object.Y4),
                  stroke.Width, kArcStrokeStep, kArcStrokeScale, mirror, colour, start, end, style.Cell);
  } else {
    DrawArc(x(object.X1), y(object.Y1), x(object.X3), y(object.Y3), x(object.X4), y(object.Y4), stroke.Width,
            kArcStrokeStep, kArcStrokeScale, mirror, colour, start, end);
  }
}

} // namespace board
