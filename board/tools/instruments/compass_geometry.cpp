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
  const double rho = millimetres * cell / kCompassMillimetresPerCell / z;
  return {PointAtAngle(cx, cy, rho, start + offset), PointAtAngle(cx, cy, rho, end + offset)};
}

float SteppedCompassRadius(float millimetres, int eventType) {
  if (eventType == runtime::ControlSteppedUp) {
    return millimetres - kRadiusStep;
  }
  if (eventType == runtime::ControlSteppedDown) {
    const float grown = millimetres + kRadiusStep;
    return grown > kLargestCompassRadiusMm ? millimetres : grown;
  }
  return millimetres;
}

QString CompassRadiusText(float millimetres) {
  return runtime::FormatFloat(millimetres, kRadiusDecimals).remove(QLatin1Char('-'));
}

} // namespace board
