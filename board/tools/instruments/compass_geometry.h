#pragma once
// The compass's arithmetic: where a ray ends, the end points of an arc, the radius that the
// arrows of the radius spin step, and a drawn arc taken back into the compass (the arcs it
// takes, the panel's texts and where the compass picture goes).
#include "shell/drawing_object.h"
#include "shell/line_types.h"
#include "shell/object_kinds.h"

#include <QPointF>
#include <QString>
#include <cstdint>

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

// The radius of `millimetres` in canvas pixels at `cellPixels` per 5 mm.
float CompassRadiusPixels(float millimetres, float cellPixels);

// An arc kind the compass reopens, with the entry of its line type.
struct CompassArcKind {
  std::uint8_t Kind;
  int LineTypeState;
};
inline constexpr CompassArcKind kCompassReopenedKinds[] = {
    {shell::ObjectKindCodes::GuideArc, shell::LineTypeStates::GuideLine},
    {shell::ObjectKindCodes::ThinArc, shell::LineTypeStates::ThinLine},
    {shell::ObjectKindCodes::WideArc, shell::LineTypeStates::WideSolid},
    {shell::ObjectKindCodes::DashedArc, shell::LineTypeStates::WideDashed},
};

// The compass panel's texts for an arc, each rounded to a whole number: zero direction,
// radius, start and end angle.
struct ArcSpinTexts {
  QString Offset;
  QString Radius;
  QString Start;
  QString End;
};
ArcSpinTexts ArcSpinTextsOf(const shell::DrawingObject &arc);

// The compass picture around an arc's centre: its home (stored units) and its side
// (canvas pixels, twice the radius at the current cell size).
struct CompassPlacement {
  float HomeX = 0;
  float HomeY = 0;
  float Side = 0;
};
CompassPlacement CompassPlacementOf(const shell::DrawingObject &arc, float cellPixels, float zoomFactor);

} // namespace board
