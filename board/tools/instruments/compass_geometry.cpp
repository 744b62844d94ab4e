/*
 * Turns the compass's millimetres and degrees into places on the board and back into panel texts,
 * without any state of its own. Angles become points through PointAtAngle, and radii are scaled by
 * the cell size, one cell standing for 5 mm.
 */
#include "board/tools/instruments/compass_geometry.h"

#include "runtime/core/text.h"
#include "runtime/events.h"

#include <cmath>
#include <numbers>

namespace board {

namespace {

constexpr double kCompassHalfTurn = 180;
constexpr double kCompassMillimetresPerCell = 5;
constexpr float kRadiusStep = 0.1F;
constexpr int kRadiusDecimals = 1;

} // namespace

QPointF PointAtAngle(double cx, double cy, double r, double degrees) {
  const double a = degrees * std::numbers::pi / kCompassHalfTurn;
  return {cx + r * std::cos(a), cy - r * std::sin(a)};
}

ArcEnds CompassArcEnds(double cx, double cy, double millimetres, int start, int end, double offset,
                       float cell, int zoomFactor) {
  const double z = zoomFactor > 0 ? zoomFactor : 1;
  // Dividing by the zoom turns canvas pixels into board units: 50 mm at 20 pixels per cell and
  // zoom 2 give 100.
  const double rho = millimetres * cell / kCompassMillimetresPerCell / z;
  return {PointAtAngle(cx, cy, rho, start + offset), PointAtAngle(cx, cy, rho, end + offset)};
}

float SteppedCompassRadius(float millimetres, int eventType) {
  if (eventType == runtime::ControlSteppedUp) {
    return millimetres - kRadiusStep;
  }
  if (eventType == runtime::ControlSteppedDown) {
    const float grown = millimetres + kRadiusStep;
    // A step past the limit is dropped, not clamped: 289.95 stays 289.95.
    return grown > kLargestCompassRadiusMm ? millimetres : grown;
  }
  return millimetres;
}

QString CompassRadiusText(float millimetres) {
  return runtime::FormatFloat(millimetres, kRadiusDecimals).remove(QLatin1Char('-'));
}

float CompassRadiusPixels(float millimetres, float cellPixels) {
  return millimetres * cellPixels / static_cast<float>(kCompassMillimetresPerCell);
}

ArcSpinTexts ArcSpinTextsOf(const shell::DrawingObject &arc) {
  const auto whole = [](float value) { return runtime::FormatInteger(runtime::RoundToInteger(value)); };
  // An arc record keeps its start and end angles in X2 and Y2, not a second point.
  return {whole(arc.AngleOffset), whole(arc.Radius), whole(arc.X2), whole(arc.Y2)};
}

CompassPlacement CompassPlacementOf(const shell::DrawingObject &arc, float cellPixels, float zoomFactor) {
  const float zoom = zoomFactor > 0 ? zoomFactor : 1.0F;
  const float r = CompassRadiusPixels(arc.Radius, cellPixels);
  // Only the home is divided by the zoom; the side stays in canvas pixels.
  return {arc.X1 - r / zoom, arc.Y1 - r / zoom, 2 * r};
}

} // namespace board
