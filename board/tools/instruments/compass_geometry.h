#pragma once
// The compass's arithmetic: where a ray ends, the end points of an arc and the radius
// that the arrows of the radius spin step.
#include <QPointF>
#include <QString>

namespace board {

// The point at `degrees` (counter-clockwise, y down) and distance r from (cx, cy).
QPointF PointAtAngle(double cx, double cy, double r, double degrees);

// An arc around (cx, cy) in board units of a radius of `millimetres`: its start and end
// points for the angles s and e turned by `offset`, with `cell` canvas pixels per 5 mm at
// `zoomFactor`.
struct ArcEnds {
  QPointF Start;
  QPointF End;
};
ArcEnds CompassArcEnds(double cx, double cy, double millimetres, int start, int end, double offset,
                       float cell, int zoomFactor);

// The radius spin's arrows: the up arrow takes 0.1 mm off, the down arrow adds 0.1 mm, never
// beyond the spin's largest value. Other events leave the radius.
inline constexpr float kLargestCompassRadiusMm = 290.0F;
float SteppedCompassRadius(float millimetres, int eventType);
// The radius as the spin shows it: one decimal, without a sign.
QString CompassRadiusText(float millimetres);

} // namespace board
